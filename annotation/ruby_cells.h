#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the annotation writers type, laid out for a font in which a Chinese character is two columns
// wide.
namespace zavu {

inline constexpr int kCellColumns = 5;
// The blank of the cells above characters, one column wide.
inline constexpr std::string_view kEnSpace = "\u2002";

// A piece of the pinyin line and the piece of the line below that goes with it.
struct RubyText {
    std::string pinyin;
    std::string chars;

    bool operator==(const RubyText&) const = default;
};

int columnsOf(std::string_view text);

// Each syllable over its character, padded with EN SPACEs. Characters beyond the syllables get a
// blank cell above them. With `engAvailable` a six-letter syllable fits by writing ng as ŋ.
std::vector<RubyText> characterCells(std::string_view chars, std::string_view pinyin,
                                     bool engAvailable);
// The cells one after the other.
RubyText joined(std::span<const RubyText> cells);
// The same pairs for the per-syllable writer, padded with plain spaces.
std::vector<RubyText> syllableCells(std::string_view chars, std::string_view pinyin);
// The whole pinyin as one block over the word.
RubyText wordLines(std::string_view chars, std::string_view pinyin);
// Text without a tone as it is, under blanks as wide as it.
RubyText blankAbove(std::string_view chars, std::string_view blank);
// A mark in the place of a character, with plain spaces.
std::string plainCharacterCell(std::string_view text);

enum class LineKind { Unknown, Blank, Pinyin, Text };
LineKind classifyLine(std::wstring_view line);

}  // namespace zavu
