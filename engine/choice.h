#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input_state.h"

// What picking a candidate or a row teaches the dictionaries and hands to the document.
namespace zavu {

struct Choice {
    std::string text;
    // Tone-marked, with spaces between the syllables. Empty for a text that is never annotated,
    // when no tone was typed, and where the pinyin has no tone at all.
    std::string pinyin;
    // Of a date or a time: the format whose use is to be counted.
    std::optional<int> dateFormat;
};

// False outside the list, and for the header that stands in the list while a code is looked up.
bool isChoosable(const InputState& state, int index);

// Each resets the input, unless a rest of it remains: of a word being created, or of pinyin that
// is shown a syllable at a time.
Choice chooseCandidate(InputState& state, int index);
Choice chooseBottomRow(InputState& state, int row);
Choice chooseLookupRow(InputState& state, int row);
// For a candidate that goes in with its pinyin: what is left of the input goes on as after
// chooseCandidate, but as a new input, and nothing is learned.
void passCandidate(InputState& state, int index);

// These change nothing, and give no text for a date or a result of the calculator.
std::string candidateWithPinyin(const InputState& state, const MatchResult& candidate);
enum class WordEnd { First, Last };
std::string characterOfCandidate(const MainDict& dict, const MatchResult& candidate, WordEnd end);

// 中国(zhōngguó)
std::string withInlinePinyin(std::string_view text, std::string_view pinyin);
std::string withReading(const AnnotatedText& row);

// The texts that are on show, in one line; `firstLookupRow` is where the auxiliary window stands.
std::string joinShownTexts(const InputState& state, int firstLookupRow);

}  // namespace zavu
