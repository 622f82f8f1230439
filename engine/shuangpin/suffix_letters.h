#pragma once

#include "engine/typed_input.h"

// In Shuangpin a key typed after a syllable may narrow it by part of speech, first stroke or erhua
// instead of beginning the next one. Until the key after it shows which, it counts as both.
namespace zavu {

// The marker letter that a key types: j is o, k is e, f is a, and any other key is itself.
constexpr char suffixLetterOfKey(char key) {
    return key == 'j' ? 'o' : key == 'k' ? 'e' : key == 'f' ? 'a' : key;
}

constexpr bool isVowelSuffix(char letter) {
    return isOneOf(letter, "aeo");
}

// The suffix letter after a syllable; 0 for none.
inline char suffixAt(const TypedInput& input, std::size_t position) {
    return position < input.suffixLetters.size() ? input.suffixLetters[position] : '\0';
}
// Likewise, but never for the last syllable.
inline char middleSuffix(const TypedInput& input, std::size_t position) {
    return position + 1 < input.syllables.size() ? suffixAt(input, position) : '\0';
}

// Records a lone pending key as the suffix letter of the last syllable, when it can be one and the
// syllable has none. Returns that key, or 0.
char takePendingKeyAsSuffix(TypedInput& input);

}  // namespace zavu
