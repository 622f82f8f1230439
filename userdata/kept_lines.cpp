/*
 * Keeps a private copy of a file's text and, for each entry, the offsets of its line in that copy,
 * so a save can copy untouched stretches back; read comes first, then entryTaken for each line in
 * file order.
 */
#include "userdata/kept_lines.h"

namespace zavu {

std::string_view KeptLines::read(std::string_view text) {
    // About the shortest line of an entry.
    constexpr std::size_t kTypicalLineBytes = 16;
    m_text.assign(text);
    m_lines.clear();
    m_origins.clear();
    m_lines.reserve(text.size() / kTypicalLineBytes);
    m_origins.reserve(text.size() / kTypicalLineBytes);
    std::string_view first = m_text;
    const std::string_view end = takeLine(first).end;
    m_lineEnd = end.empty() ? "\n" : end;
    return m_text;
}

void KeptLines::entryTaken(std::string_view lineText) {
    // The offset is a pointer difference, so a view into any buffer but m_text would give a
    // meaningless position.
    const auto start = static_cast<std::uint32_t>(lineText.data() - m_text.data());
    const auto textEnd = static_cast<std::uint32_t>(start + lineText.size());
    std::string_view rest = std::string_view(m_text).substr(textEnd);
    const auto end = static_cast<std::uint32_t>(textEnd + takeLine(rest).end.size());
    m_origins.push_back({static_cast<std::uint32_t>(m_lines.size())});
    m_lines.push_back({start, textEnd, end});
}

std::string_view KeptLines::linesBefore(std::size_t line) const {
    const std::uint32_t from = startOfLinesBefore(line);
    // One past the last line taken is allowed and gives the tail: with two lines, linesBefore(2)
    // is all that follows the second.
    const auto to = line < m_lines.size() ? m_lines[line].start : m_text.size();
    return std::string_view(m_text).substr(from, to - from);
}

void KeptLines::put(std::string& out, std::string_view lines) {
    // A lone CR and an LF that an erased line parted would read as one line end.
    if (out.ends_with('\r') && lines.starts_with('\n')) out += '\n';
    out += lines;
}

}  // namespace zavu
