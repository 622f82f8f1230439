#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input_state.h"

// Numbered pinyin, in decomposed spelling, of a word that is being committed.
namespace zavu {

// The syllables separated by spaces, with a tone only where the user typed one. `start` is the
// position of the entry's first syllable in the input.
std::string entryPinyinForLearn(const InputState& state, const DictEntry& entry, std::size_t start);

// For a word created in Shuangpin: the typed syllables joined, each with the tone that was typed
// or that its character has. Empty when some character is not in the dictionary under its syllable.
std::string rebuildTonedPinyin(const InputState& state, std::string_view text);

}  // namespace zavu
