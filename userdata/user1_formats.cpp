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

// Only a line's first "//" can begin a comment, and not inside a word such as a web address.
std::string_view withoutComment(std::string_view line) {
    const std::size_t slashes = line.find("//");
    const bool isComment =
        slashes != std::string_view::npos && (slashes == 0 || line[slashes - 1] == ' ');
    return isComment ? line.substr(0, slashes) : line;
}

// In the native form the spaces before a comment go with it.
std::string_view nativeLineContent(std::string_view line) {
    const std::string_view content = withoutComment(line);
    if (content.size() == line.size()) return line;
    return content.substr(0, content.find_last_not_of(' ') + 1);
}

std::string withLineFeeds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!text.substr(i).starts_with("\r\n")) result += text[i] == '\r' ? '\n' : text[i];
    }
    return result;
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

// Takes the lines up to two blank ones in a row. A single blank line counts only inside the text.
std::string takeBlockText(std::string_view& rest) {
    std::string text;
    for (int blanks = 0; blanks < 2 && !rest.empty();) {
        const std::string_view line = nativeLineContent(takeField(rest, '\n'));
        if (line.empty()) {
            ++blanks;
            continue;
        }
        if (!text.empty()) text.append(1 + blanks, '\n');
        text += line;
        blanks = 0;
    }
    return text;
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
        !isValidUser1Code(fields[kCodeColumn])) {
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

std::vector<User1Entry> readUser1Native(std::string_view content) {
    std::vector<User1Entry> entries;
    while (!content.empty()) {
        std::optional<Header> header = parseHeader(nativeLineContent(takeField(content, '\n')));
        if (!header) continue;
        const std::string text = takeBlockText(content);
        if (text.empty()) continue;
        entries.push_back(makeUser1Entry(std::move(header->codes), text, header->weight));
    }
    return entries;
}

std::string writeUser1Native(std::span<const User1Entry> entries) {
    std::string content;
    for (const User1Entry& entry : entries) {
        if (!content.empty()) content += "\n\n";
        for (const std::string& code : entry.codes) content.append(code) += '\t';
        content.append(std::to_string(entry.weight)) += '\n';
        content.append(entry.text) += '\n';
    }
    return content;
}

std::string storableUser1Text(std::string_view text) {
    const std::string normalized = withLineFeeds(text);
    std::vector<std::string> lines;
    bool afterBlank = false;
    for (const std::string_view line : split(normalized, '\n')) {
        const bool blank = nativeLineContent(line).empty();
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
