#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"

namespace zavu {

// The lines of a file of one entry a line, as they were read, so that a save rewrites only what
// the program changed. Every line the reader did not take (a comment, a line it cannot read, a
// blank one) goes back byte for byte in its place, and so does every entry the program left as it
// was. It follows the entries of its owner, which are appended or erased, never moved.
class KeptLines {
public:
    // Starts over with the text of a file just read, and gives the copy it keeps: the lines taken
    // must be views into that copy.
    std::string_view read(std::string_view text);

    // The line is the next entry's. Its text may begin after what stands before it on the line,
    // which then stays with the lines before.
    void entryTaken(std::string_view lineText);
    void entryAdded() { m_origins.push_back({kAdded, true}); }
    // The entry no longer says what its line does. Only such a line is written anew.
    void entryChanged(std::size_t index) { m_origins[index].changed = true; }
    // Erases the entries for which `doomed` holds, from `entries` and from here alike.
    template <typename Entry, typename Doomed>
    std::size_t eraseIf(std::vector<Entry>& entries, Doomed doomed);

    // The whole file. `writeEntry`(out, index, line) appends changed entry `index` without its line
    // end; `line` is the one the entry was read from, or none for an entry added since. Added
    // entries come last, each ended as the file's first line is.
    template <typename WriteEntry>
    std::string write(WriteEntry writeEntry) const;

private:
    static constexpr std::uint32_t kAdded = UINT32_MAX;

    struct Origin {
        std::uint32_t line;  // Or kAdded.
        bool changed = false;
    };

    // Offsets into the text.
    struct Line {
        std::uint32_t start;
        std::uint32_t textEnd;
        std::uint32_t end;  // After its line end.
    };

    std::string_view textOf(const Line& line) const {
        return std::string_view(m_text).substr(line.start, line.textEnd - line.start);
    }
    // What stands between the line before and this one.
    std::string_view linesBefore(std::size_t line) const;
    std::uint32_t startOfLinesBefore(std::size_t line) const {
        return line == 0 ? 0 : m_lines[line - 1].end;
    }
    std::string_view lineEndOf(const Line& line) const {
        return std::string_view(m_text).substr(line.textEnd, line.end - line.textEnd);
    }
    static void put(std::string& out, std::string_view lines);

    std::string m_text;
    std::string m_lineEnd = "\n";
    std::vector<Line> m_lines;      // The lines taken, in file order.
    std::vector<Origin> m_origins;  // Per entry.
};

template <typename Entry, typename Doomed>
std::size_t KeptLines::eraseIf(std::vector<Entry>& entries, Doomed doomed) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (doomed(std::as_const(entries[i]))) continue;
        if (kept != i) {
            entries[kept] = std::move(entries[i]);
            m_origins[kept] = m_origins[i];
        }
        ++kept;
    }
    const std::size_t erased = entries.size() - kept;
    entries.resize(kept);
    m_origins.resize(kept);
    return erased;
}

template <typename WriteEntry>
std::string KeptLines::write(WriteEntry writeEntry) const {
    std::string out;
    out.reserve(m_text.size() + 64);
    std::string line;
    std::size_t next = 0;  // The first line whose lines before are still to be written.
    for (std::size_t i = 0; i < m_origins.size(); ++i) {
        const auto [origin, changed] = m_origins[i];
        if (origin == kAdded) continue;
        // The lines before an erased entry stay; only its own goes.
        for (; next < origin; ++next) put(out, linesBefore(next));
        const Line& read = m_lines[origin];
        next = origin + 1;
        if (!changed) {
            put(out, std::string_view(m_text).substr(startOfLinesBefore(origin),
                                                     read.end - startOfLinesBefore(origin)));
            continue;
        }
        put(out, linesBefore(origin));
        line.clear();
        writeEntry(line, i, std::optional(textOf(read)));
        line += lineEndOf(read);
        put(out, line);
    }
    for (; next <= m_lines.size(); ++next) put(out, linesBefore(next));
    for (std::size_t i = 0; i < m_origins.size(); ++i) {
        if (m_origins[i].line != kAdded) continue;
        // The file's last line may have had no end.
        if (!out.empty() && !isOneOf(out.back(), "\r\n")) out += m_lineEnd;
        line.clear();
        writeEntry(line, i, std::optional<std::string_view>());
        line += m_lineEnd;
        put(out, line);
    }
    return out;
}

}  // namespace zavu
