/*
 * Turns a readable table into dictionary bytes: each line is split into columns, expanded to one
 * or two word records, packed, and serialized together with the rest in table order.
 */
#include "tests/support/fixture_dict.h"

#include "lexicon/main_dict.h"

namespace zavu {
namespace {

std::string optionalColumn(std::span<const std::string_view> columns, std::size_t index) {
    return index < columns.size() && columns[index] != "-" ? std::string(columns[index]) : "";
}

std::vector<WordRecord> recordsOfLine(std::span<const std::string_view> columns) {
    WordRecord word{.text = std::string(columns[0]),
                    .frequency = parseInteger<std::uint32_t>(columns[2]),
                    .posTag = optionalColumn(columns, 3),
                    .markers = optionalColumn(columns, 4),
                    .madeByRule = optionalColumn(columns, 5) == "rule"};
    for (const std::string_view code : split(columns[1], '-'))
        word.syllableCodes.emplace_back(code);
    // A fifth column settles the markers, even as "-", which leaves them empty; the line then
    // yields a single record.
    if (columns.size() > 4) return {word};
    if (word.syllableCodes.size() > 1) {
        word.markers = "1";
        return {word};
    }

    WordRecord untoned = word;
    // For hao3 this gives hao with marker 0, followed by hao3 with marker 3, both with the same
    // frequency. A code without a tone gives only the first.
    untoned.syllableCodes = {toneless(columns[1])};
    untoned.markers = "0";
    if (lastTone(columns[1]) == 0) return {untoned};
    word.markers = std::to_string(lastTone(columns[1]));
    return {untoned, word};
}

}  // namespace

std::string fixtureDict(std::string_view table) {
    std::vector<DictEntry> entries;
    for (const std::string_view line : split(table, '\n')) {
        const auto columns = splitBySpaces(line);
        if (columns.empty()) continue;
        for (const WordRecord& record : recordsOfLine(columns)) {
            entries.push_back(DictEntry::pack(record).value());
        }
    }
    return serializeMainDict(entries);
}

}  // namespace zavu
