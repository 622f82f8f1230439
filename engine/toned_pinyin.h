#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input_state.h"

// Numbered pinyin, in decomposed spelling, of a word that is being committed.
namespace zavu {

// The code of one syllable of the entry, in lower case and without a suffix letter. A character
// that the word list files under its initial alone is given the syllable that it is read with.
std::string spokenCode(const Dictionaries& dicts, const DictEntry& entry, int syllable);
bool isFiledUnderInitial(const DictEntry& entry);

// The syllables separated by spaces, each with the tone that the user typed for it and none where
// none was typed. `start` is the position of the entry's first syllable in the input.
std::string entryPinyinForLearn(const InputState& state, const DictEntry& entry, std::size_t start);

// For a word created in Shuangpin: the typed syllables joined, each with the tone that was typed
// or that its character has. Empty when some character is not in the dictionary under its syllable.
std::string rebuildTonedPinyin(const InputState& state, std::string_view text);

}  // namespace zavu
