#pragma once

#include <string>

#include "engine/input_state.h"

// How candidates read on the screen.
namespace zavu {

// Empty for an index outside the list.
std::string candidateDisplayText(const InputState& state, int index);

// The pinyin under which a created word is stored: the syllables joined, each ending in a digit, so
// that the next syllable begins after it. A neutral syllable has a 0; one of an entry that gives no
// tones at all has the likeliest tone of its character. The candidates shown as pinyin write a
// neutral syllable without a mark.
std::string entryDisplayPinyin(const Dictionaries& dicts, const DictEntry& entry);

// For the pinyin display mode: the candidates become the typed pinyin with tone marks.
void replaceWithPinyinCandidates(InputState& state);

}  // namespace zavu
