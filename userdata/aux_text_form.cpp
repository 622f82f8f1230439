#include <algorithm>

#include "userdata/aux_formats.h"
#include "userdata/text_lines.h"

namespace zavu {
namespace {

constexpr int kColumns = 5;
constexpr int kLinesToJudge = 50;

// The next line that is neither empty nor a comment; empty at the end.
std::string_view takeContentLine(std::string_view& rest) {
    while (!rest.empty()) {
        const std::string_view line = takeLine(rest).text;
        if (!line.empty() && !line.starts_with('#')) return line;
    }
    return {};
}

void readSecondColumn(std::string_view column, AuxEntry& entry) {
    if (column == "F" || column == "f") {
        entry.kind = AuxEntry::kKindF;
    } else if (isNumber(column)) {
        entry.kind = column[0];
        entry.number = parseInteger<int>(column);
    } else {
        entry.code2 = column;
    }
}

// What reads back as the entry's kind and number. The reader takes a stroke kind's digit from the
// number, so a number that begins with another digit keeps its window and gives up the digit, and
// a stroke kind without a number is written as 0.
std::string writeSecondColumn(const AuxEntry& entry) {
    if (entry.kind == AuxEntry::kKindF) return "F";
    // Any other kind is searched as a plain entry.
    if (!entry.hasDigitKind()) return std::string(entry.code2);
    if (entry.number <= 0) return "0";
    const std::string number = std::to_string(entry.number);
    return entry.kind == '0' ? "0" + number : number;
}

AuxEntry readLine(std::string_view line) {
    const bool hasSecondColumn = std::ranges::count(line, '\t') >= kColumns - 1;
    AuxEntry entry;
    entry.code = takeField(line, '\t');
    if (hasSecondColumn) readSecondColumn(takeField(line, '\t'), entry);
    entry.chars = takeField(line, '\t');
    entry.reading = normalizeReading(takeField(line, '\t'));
    const std::string_view frequency = takeField(line, '\t');
    if (isNumber(frequency)) entry.frequency = parseInteger<int>(frequency);
    return entry;
}

}  // namespace

void readAuxText(std::string_view bytes, AuxEntryTable& entries) {
    entries.reserve(0, bytes.size());
    std::string_view rest = withoutByteOrderMark(bytes);
    while (!rest.empty()) {
        const AuxEntry entry = readLine(takeContentLine(rest));
        if (entry.isUsable()) entries.append(entry);
    }
}

std::string writeAuxText(const AuxEntryTable& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AuxEntry entry = entries[i];
        text.append(entry.code) += '\t';
        text.append(writeSecondColumn(entry)) += '\t';
        text.append(entry.chars) += '\t';
        text.append(entry.reading) += '\t';
        text.append(std::to_string(entry.frequency)) += "\r\n";
    }
    return text;
}

bool isUser1Format(std::string_view bytes) {
    if (isAuxBinary(bytes)) return false;
    std::string_view rest = withoutByteOrderMark(bytes);
    for (int seen = 0; seen < kLinesToJudge; ++seen) {
        const std::string_view line = takeContentLine(rest);
        if (!line.empty() && !isOneOf('\t', line)) return true;
    }
    return false;
}

}  // namespace zavu
