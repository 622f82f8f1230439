#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

// A syllable code is a syllable in decomposed spelling, then optionally a tone digit, then
// optionally a marker letter: hao, hao3, hao3a, hua1r. These are the rules for taking one apart.
namespace zavu {

// The spellings that one position of the input may stand for.
using Readings = std::vector<std::string>;

inline constexpr std::string_view kMarkerLetters = "oealrjkfhspdz";
inline constexpr std::string_view kStrokeLetters = "hspdz";
// The initials that can be typed alone.
inline constexpr std::string_view kBareInitials = "bpmfdtnlgkhjqxzcsr";

constexpr bool isToneDigit(char c) {
    return c >= '1' && c <= '4';
}
// The pinyin of a learned word marks a neutral syllable with a 0, so that every syllable ends in a
// digit there; the word list writes no digit for one.
inline constexpr char kNeutralToneDigit = '0';
inline constexpr std::string_view kSyllableEndDigits = "01234";
constexpr bool endsSyllable(char c) {
    static_assert(kNeutralToneDigit + 1 == '1');
    return c >= kNeutralToneDigit && c <= '4';
}
constexpr bool isMarkerLetter(char c) {
    return isOneOf(c, kMarkerLetters);
}

// The first or last tone digit as a number; 0 when there is none.
constexpr int firstTone(std::string_view code) {
    const auto digit = std::ranges::find_if(code, isToneDigit);
    return digit == code.end() ? 0 : *digit - '0';
}
constexpr int lastTone(std::string_view code) {
    const auto digit = std::find_if(code.rbegin(), code.rend(), isToneDigit);
    return digit == code.rend() ? 0 : *digit - '0';
}

// Without the digits 1 to 4 and the neutral 0, in lower case. Marker letters stay.
std::string toneless(std::string_view code);
// Without the digits 0 to 9; case is kept.
std::string stripDigits(std::string_view code);

// toneless(code) == spelling, without building the string.
constexpr bool tonelessEquals(std::string_view code, std::string_view spelling) {
    std::size_t matched = 0;
    for (const char c : code) {
        if (endsSyllable(c)) continue;
        if (matched == spelling.size() || lowerAscii(c) != spelling[matched]) return false;
        ++matched;
    }
    return matched == spelling.size();
}

// Toneless, and without a last marker letter other than r when something follows the tone digit or
// `dropMarker` says that the entry carries one: ma3s gives ma; mas gives ma only with `dropMarker`.
std::string stripToneAndSuffix(std::string_view code, bool dropMarker);
// In lower case, tone kept, without a last letter of "ljkfhspdz" or an a, e or o after the tone.
std::string stripSuffixLetter(std::string_view code);
// Without a last marker letter other than r, when the code has a tone.
std::string_view stripPosSuffix(std::string_view code);

// zhang for zang and zang for zhang, likewise for c and s; empty for any other beginning.
std::string retroflexTwin(std::string_view syllable);
// The key with the h after one z, c or s removed or inserted, for each such letter in turn.
std::vector<std::string> oneHVariants(std::string_view key);
// The first letter, and the first letter after each tone, in lower case: ni3men0hao3 gives nmh.
std::string initialsOfPinyin(std::string_view pinyin);

// Every key followed by every reading, keys outer; only the first `limit` are made.
std::vector<std::string> extendKeys(std::span<const std::string> keys,
                                    std::span<const std::string> readings, std::size_t limit);
// One reading per position, joined, with the product cut to `limit` after each position.
std::vector<std::string> joinReadings(std::span<const Readings> positions, std::size_t limit);

}  // namespace zavu
