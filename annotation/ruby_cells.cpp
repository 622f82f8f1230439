#include "annotation/ruby_cells.h"

#include <algorithm>

#include "base/text.h"

namespace zavu {
namespace {

constexpr wchar_t kEnSpaceUnit = L'\u2002';
// A blank and the character itself.
constexpr int kCharacterColumns = 3;

std::string repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

std::vector<RubyText> pairUp(std::string_view chars, std::string_view pinyin) {
    const std::vector<std::string_view> syllables = splitBySpaces(pinyin);
    std::vector<RubyText> pairs;
    for (const std::string_view character : utf8Characters(chars)) {
        const std::size_t i = pairs.size();
        pairs.push_back(
            {std::string(i < syllables.size() ? syllables[i] : ""), std::string(character)});
    }
    return pairs;
}

// A syllable that is too long for a cell comes back as it is.
std::string fitToCell(const std::string& syllable, std::string_view blank, bool engAvailable) {
    const int columns = columnsOf(syllable);
    if (columns < kCellColumns) {
        return std::string(blank) + syllable + repeated(blank, kCellColumns - 1 - columns);
    }
    if (columns == kCellColumns + 1 && engAvailable && syllable.ends_with("ng")) {
        return syllable.substr(0, syllable.size() - 2) + "ŋ";
    }
    return syllable;
}

std::string characterCell(std::string_view text, std::string_view blank, int columns) {
    return std::string(blank).append(text) + repeated(blank, columns - kCharacterColumns);
}

bool isLatinLetter(wchar_t unit) {
    return unit < 0x80 ? isAsciiLetter(static_cast<char>(unit)) : unit >= L'À' && unit <= L'ɏ';
}

}  // namespace

int columnsOf(std::string_view text) {
    int columns = 0;
    for (const std::string_view character : utf8Characters(text)) {
        columns += character.size() <= 2 || character == kEnSpace ? 1 : 2;
    }
    return columns;
}

std::vector<RubyText> characterCells(std::string_view chars, std::string_view pinyin,
                                     bool engAvailable) {
    std::vector<RubyText> cells;
    for (const auto& [syllable, character] : pairUp(chars, pinyin)) {
        std::string cell = fitToCell(syllable, kEnSpace, engAvailable);
        const int columns = columnsOf(cell);
        cells.push_back({std::move(cell), characterCell(character, kEnSpace, columns)});
    }
    return cells;
}

RubyText joined(std::span<const RubyText> cells) {
    RubyText lines;
    for (const RubyText& cell : cells) {
        lines.pinyin += cell.pinyin;
        lines.chars += cell.chars;
    }
    return lines;
}

std::vector<RubyText> syllableCells(std::string_view chars, std::string_view pinyin) {
    std::vector<RubyText> cells;
    for (const auto& [syllable, character] : pairUp(chars, pinyin)) {
        const std::string cell = fitToCell(syllable, " ", true);
        cells.push_back(
            {columnsOf(cell) > kCellColumns ? ' ' + cell : cell, plainCharacterCell(character)});
    }
    return cells;
}

RubyText wordLines(std::string_view chars, std::string_view pinyin) {
    const std::string block = withoutChars(pinyin, " ") + ' ';
    return {block, std::string(chars) + repeated(" ", columnsOf(block) - columnsOf(chars))};
}

RubyText blankAbove(std::string_view chars, std::string_view blank) {
    return {repeated(blank, columnsOf(chars)), std::string(chars)};
}

std::string plainCharacterCell(std::string_view text) {
    return characterCell(text, " ", kCellColumns);
}

LineKind classifyLine(std::wstring_view line) {
    // EN SPACEs alone stand above text without a tone.
    if (line.find_first_not_of(L" \t\r\u2002") == std::wstring_view::npos) return LineKind::Blank;
    const bool onlyCells = std::ranges::all_of(line, [](wchar_t unit) {
        return unit == L' ' || unit == kEnSpaceUnit || isLatinLetter(unit);
    });
    return onlyCells && std::ranges::any_of(line, isLatinLetter) ? LineKind::Pinyin
                                                                 : LineKind::Text;
}

}  // namespace zavu
