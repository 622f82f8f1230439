#include "engine/shuangpin/suffix_letters.h"

#include "engine/key_rules.h"

namespace zavu {

char takePendingKeyAsSuffix(TypedInput& input) {
    if (input.curSyllable.size() != 1 || input.syllables.empty() || input.trailingSuffix())
        return 0;
    const char key = input.curSyllable.front();
    if (key != 'r' && !isSuffixKeyEnabled(key)) return 0;
    // After several syllables a vowel is far more likely to be one more syllable.
    if (isVowelSuffix(key) && input.syllables.size() > 1) return 0;

    input.suffixLetters.resize(input.syllables.size());
    input.suffixLetters.back() = suffixLetterOfKey(key);
    return key;
}

}  // namespace zavu
