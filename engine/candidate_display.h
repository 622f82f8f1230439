#pragma once

#include <string>

#include "engine/input_state.h"

// How candidates read on the screen.
namespace zavu {

// Empty for an index outside the list.
std::string candidateDisplayText(const InputState& state, int index);

// The syllables joined. One stored without a tone gets the tone that its character has alone.
std::string entryDisplayPinyin(const MainDict& dict, const DictEntry& entry);

// For the pinyin display mode: the candidates become the typed pinyin with tone marks.
void replaceWithPinyinCandidates(InputState& state);

}  // namespace zavu
