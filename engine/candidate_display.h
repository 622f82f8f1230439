#pragma once

#include <string>

#include "engine/input_state.h"

// How candidates read on the screen.
namespace zavu {

// Empty for an index outside the list.
std::string candidateDisplayText(const InputState& state, int index);

// The syllables joined, each with a tone: one stored without a tone gets the likeliest tone of its
// character, so that the next syllable begins after a digit. The candidates shown as pinyin write a
// neutral syllable without a mark.
std::string entryDisplayPinyin(const Dictionaries& dicts, const DictEntry& entry);

// For the pinyin display mode: the candidates become the typed pinyin with tone marks.
void replaceWithPinyinCandidates(InputState& state);

}  // namespace zavu
