/*
 * Reads source files into strings, rows of fields and numbers, and throws a FileError with the
 * path when a file, row or field does not fit. readRows chains readSourceFile and parseRows, while
 * parseRows alone serves text that is already in memory.
 */
#include "tools/word_list/source_file.h"

#include <charconv>

namespace zavu {

std::string readSourceFile(const Path& path) {
    FileContent content = readWholeFile(path);
    if (content.status == ReadStatus::Missing) throw FileError(path, "is missing");
    if (content.status == ReadStatus::Unreadable) throw FileError(path, "cannot be read");
    if (content.bytes.empty()) throw FileError(path, "is empty");
    // A plain return would copy the member, so std::move spares a copy of the whole file.
    return std::move(content.bytes);
}

std::string readLiteral(const Path& path, std::string_view opening, std::string_view closing) {
    const std::string script = readSourceFile(path);
    const std::size_t openingAt = script.find(opening);
    if (openingAt == std::string::npos) throw FileError(path, "holds no data");
    const std::size_t begin = openingAt + opening.size();
    // Searching from behind the opening lets both marks be the same, such as a quote.
    const std::size_t end = script.find(closing, begin);
    if (end == std::string::npos) throw FileError(path, "is cut short");
    return script.substr(begin, end - begin);
}

std::vector<Row> parseRows(const Path& path, std::string_view text, std::size_t columns,
                           char separator) {
    std::vector<Row> rows;
    for (std::string_view line : split(withoutByteOrderMark(text), '\n')) {
        line = trimBlanks(line);
        if (line.empty() || line.starts_with('#')) continue;
        const auto fields = split(line, separator);
        if (fields.size() < columns) {
            throw FileError(path, "too few fields in \"" + std::string(line) + '"');
        }
        // The rows own their fields, so they outlive the temporary text that readRows passes in.
        // Surplus fields are kept.
        rows.emplace_back(fields.begin(), fields.end());
    }
    return rows;
}

std::vector<Row> readRows(const Path& path, std::size_t columns, char separator) {
    return parseRows(path, readSourceFile(path), columns, separator);
}

double parseNumber(const Path& path, const std::string& field) {
    double number = 0;
    const char* end = field.data() + field.size();
    // from_chars stops at the first character that does not fit, so comparing ptr with end refuses
    // "12x" instead of reading 12.
    if (field.empty() || std::from_chars(field.data(), end, number).ptr != end) {
        throw FileError(path, '"' + field + "\" is not a number");
    }
    return number;
}

}  // namespace zavu
