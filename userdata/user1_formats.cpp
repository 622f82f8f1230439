#include "userdata/user1_formats.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>

#include "userdata/text_lines.h"

namespace zavu {
namespace {

constexpr int kLinesToJudge = 50;

// The columns of a list.
constexpr std::size_t kCodeColumn = 0;
constexpr std::size_t kSecondColumn = 1;
constexpr std::size_t kTextColumn = 2;
constexpr std::size_t kWeightColumn = 4;

// A comment begins at the first "//" that starts the line or follows a blank, so that the "//" of
// a web address is text.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t slashes = line.find("//"); slashes != std::string_view::npos;
         slashes = line.find("//", slashes + 1)) {
        if (slashes == 0 || isOneOf(line[slashes - 1], " \t")) return line.substr(0, slashes);
    }
    return line;
}

// In the native form the blanks before a comment go with it, and so do the byte-order marks at
// the start of a line, as where files were joined.
std::string_view nativeLineContent(std::string_view line) {
    line = withoutByteOrderMarks(line);
    const std::string_view content = withoutComment(line);
    if (content.size() == line.size()) return line;
    return content.substr(0, content.find_last_not_of(" \t") + 1);
}

std::vector<std::string_view> trimmedFields(std::string_view line) {
    std::vector<std::string_view> fields = split(line, '\t');
    std::ranges::transform(fields, fields.begin(), trimBlanks);
    return fields;
}

struct Header {
    std::vector<std::string> codes;
    int weight = 0;
};

std::optional<Header> parseHeader(std::string_view line) {
    Header header;
    for (const std::string_view field : trimmedFields(line)) {
        if (!field.empty()) header.codes.emplace_back(field);
    }
    if (!header.codes.empty() && isNumber(header.codes.back())) {
        header.weight = parseInteger<int>(header.codes.back());
        header.codes.pop_back();
    }
    if (!normalizeUser1Codes(header.codes)) return std::nullopt;
    return header;
}

struct BlockText {
    std::string text;
    std::string_view lines;  // From the first line after the header to the last text line's end.
};

// Takes the lines up to two blank ones in a row. A single blank line counts only inside the text.
BlockText takeBlockText(std::string_view& rest) {
    BlockText block{.lines = rest.substr(0, 0)};
    for (int blanks = 0; blanks < 2 && !rest.empty();) {
        const std::string_view line = nativeLineContent(takeLine(rest).text);
        if (line.empty()) {
            ++blanks;
            continue;
        }
        if (!block.text.empty()) block.text.append(1 + blanks, '\n');
        block.text += line;
        block.lines = std::string_view(block.lines.data(), rest.data());
        blanks = 0;
    }
    return block;
}

// Follows lines as the reader takes them, to tell whether a header written next would be taken for
// text.
class EntryTracker {
public:
    bool entryOpen() const { return m_open; }

    void follow(std::string_view lines) {
        while (!lines.empty()) {
            const std::string_view line = nativeLineContent(takeLine(lines).text);
            if (line.empty()) {
                m_open = m_open && ++m_blanks < 2;
            } else if (m_open || parseHeader(line)) {
                m_open = true;
                m_blanks = 0;
            }
        }
    }

private:
    bool m_open = false;
    int m_blanks = 0;
};

std::string headerLine(const User1Entry& entry) {
    std::string line;
    for (const std::string& code : entry.codes) line.append(code) += '\t';
    return line.append(std::to_string(entry.weight));
}

std::string withLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string result;
    for (const std::string_view line : split(text, '\n')) result.append(line).append(lineEnd);
    return result;
}

// The lines as they were read when they still say what the entry says; a new weight changes only
// the header, and any comment after it stays.
std::string entryLines(const User1Entry& entry, const User1Block* block, std::string_view lineEnd) {
    if (!block || entry.codes != block->codes || entry.text != block->text) {
        return headerLine(entry) + std::string(lineEnd) + withLineEnds(entry.text, lineEnd);
    }
    if (entry.weight == block->weight) return block->header + block->headerEnd + block->lines;
    // Byte-order marks before the header, and a comment after it, stay where they were.
    const std::string_view header = block->header;
    const std::string_view content = nativeLineContent(header);
    const std::size_t start = static_cast<std::size_t>(content.data() - header.data());
    return std::string(header.substr(0, start)) + headerLine(entry) +
           std::string(header.substr(start + content.size())) + block->headerEnd + block->lines;
}

std::string_view firstLineEnd(std::string_view bytes) {
    const std::string_view end = takeLine(bytes).end;
    return end.empty() ? "\n" : end;
}

int listWeight(std::span<const std::string_view> fields) {
    if (fields.size() > kWeightColumn && isNumber(fields[kWeightColumn])) {
        return parseInteger<int>(fields[kWeightColumn]);
    }
    for (const std::string_view field : fields.subspan(kSecondColumn) | std::views::reverse) {
        if (isNumber(field)) return parseInteger<int>(field);
    }
    return 0;
}

std::optional<User1Entry> parseListLine(std::string_view line, User1ImportFormat format) {
    const std::vector<std::string_view> fields = trimmedFields(line);
    if (fields.size() <= kTextColumn || fields[kTextColumn].empty() ||
        holdsUser1Comment(fields[kTextColumn]) || !isValidUser1Code(fields[kCodeColumn])) {
        return std::nullopt;
    }
    std::vector<std::string> codes = {lowerAscii(fields[kCodeColumn])};
    std::string second = lowerAscii(fields[kSecondColumn]);
    // In the lists of auxiliary dictionaries an f in that column is a mark, not a code.
    if (format == User1ImportFormat::TwoCodeList && isValidUser1Code(second) && second != "f" &&
        second != codes[0]) {
        codes.push_back(std::move(second));
    }
    return makeUser1Entry(std::move(codes), fields[kTextColumn], listWeight(fields));
}

}  // namespace

std::string normalizeUser1File(std::string_view bytes) {
    return withLineFeeds(withoutByteOrderMark(bytes));
}

void User1Layout::removeEntry(std::size_t index) {
    if (index >= blocks.size()) return;
    const bool onlyBlankLines = blocks[index].before.find_first_not_of("\r\n") == std::string::npos;
    std::string& after = index + 1 < blocks.size() ? blocks[index + 1].before : tail;
    if (!onlyBlankLines) {
        after.insert(0, blocks[index].before);
    } else if (index == 0) {
        after.erase(0, after.find_first_not_of("\r\n"));
    }
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(index));
}

User1File readUser1File(std::string_view bytes) {
    const std::string_view content = withoutByteOrderMark(bytes);
    User1File file{.layout = {.lineEnd = std::string(firstLineEnd(content)),
                              .byteOrderMark = content.size() < bytes.size()}};

    std::string_view rest = content;
    std::string_view unclaimed = rest;  // The lines since the last entry.
    while (!rest.empty()) {
        const TextLine line = takeLine(rest);
        std::optional<Header> header = parseHeader(nativeLineContent(line.text));
        if (!header) continue;
        BlockText block = takeBlockText(rest);
        if (block.text.empty()) continue;

        const std::string_view before(unclaimed.data(), line.text.data());
        file.layout.blocks.push_back({std::string(before), std::string(line.text),
                                      std::string(line.end), std::string(block.lines),
                                      header->codes, block.text, header->weight});
        unclaimed =
            std::string_view(block.lines.data() + block.lines.size(), rest.data() + rest.size());
        file.entries.push_back(
            makeUser1Entry(std::move(header->codes), std::move(block.text), header->weight));
    }
    file.layout.tail = unclaimed;
    return file;
}

std::string writeUser1File(std::span<const User1Entry> entries, const User1Layout& layout) {
    std::string content = layout.byteOrderMark ? "\xEF\xBB\xBF" : "";
    const std::size_t start = content.size();
    EntryTracker tracker;
    const auto put = [&](std::string_view lines) {
        // Lines of a file of mixed line ends may come to stand where CR and LF would read as one.
        if (content.ends_with('\r') && lines.starts_with('\n')) content += '\n';
        tracker.follow(lines);
        content += lines;
    };
    // The file's last line may have had no end; the reader has taken it as a whole line already.
    const auto endLastLine = [&] {
        if (content.size() > start && !isOneOf(content.back(), "\r\n")) content += layout.lineEnd;
    };
    // Without an entry to stand after, what the file held comes first.
    const bool tailFirst = layout.blocks.empty();
    if (tailFirst) put(layout.tail);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const User1Block* block = i < layout.blocks.size() ? &layout.blocks[i] : nullptr;
        if (block) put(block->before);
        endLastLine();
        while (tracker.entryOpen()) put(layout.lineEnd);
        put(entryLines(entries[i], block, layout.lineEnd));
    }
    if (!tailFirst) put(layout.tail);
    return content;
}

bool holdsUser1Comment(std::string_view text) {
    const std::string normalized = withLineFeeds(text);
    return std::ranges::any_of(split(normalized, '\n'), [](std::string_view line) {
        return withoutComment(line).size() < line.size();
    });
}

std::optional<std::string> storableUser1Text(std::string_view text) {
    if (holdsUser1Comment(text)) return std::nullopt;
    const std::string normalized = withLineFeeds(text);
    std::vector<std::string> lines;
    bool afterBlank = false;
    for (const std::string_view line : split(normalized, '\n')) {
        const bool blank = line.empty();
        if (!(blank && afterBlank)) lines.emplace_back(line);
        afterBlank = blank;
    }
    return join(lines, "\n");
}

User1ImportFormat detectImportFormat(std::string_view content) {
    bool marked = false;
    bool numbered = false;
    int seen = 0;
    while (!content.empty() && seen < kLinesToJudge) {
        const std::string_view line = withoutComment(takeField(content, '\n'));
        if (line.empty()) continue;
        ++seen;
        const std::vector<std::string_view> fields = trimmedFields(line);
        if (fields.size() <= kSecondColumn) return User1ImportFormat::Native;
        marked |= lowerAscii(fields[kSecondColumn]) == "s";
        numbered |= isNumber(fields[kSecondColumn]);
    }
    if (marked) return User1ImportFormat::OneCodeList;
    if (numbered) return User1ImportFormat::StrokeList;
    return seen > 0 ? User1ImportFormat::TwoCodeList : User1ImportFormat::Native;
}

int readUser1List(std::string_view content, User1ImportFormat format,
                  std::vector<User1Entry>& entries) {
    int failed = 0;
    while (!content.empty()) {
        const std::string_view line = withoutComment(takeField(content, '\n'));
        if (line.empty()) continue;
        if (std::optional<User1Entry> entry = parseListLine(line, format)) {
            entries.push_back(std::move(*entry));
        } else {
            ++failed;
        }
    }
    return failed;
}

}  // namespace zavu
