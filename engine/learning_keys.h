#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input_state.h"

// The keys under which the learning dictionaries hold words for the current input.
namespace zavu {

// Every toneless key that the completed syllables may stand for.
std::vector<std::string> pinyinKeysForChars(const InputState& state);

// The pinyin under which a chosen user-created word is learned again: the one it is stored under,
// with tones when tones were typed, or else what was typed.
std::string pinyinForUserCreatedWord(const InputState& state, std::string_view word);

}  // namespace zavu
