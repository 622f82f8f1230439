#pragma once

#include <string_view>

#include "engine/typed_input.h"
#include "lexicon/key_index.h"

namespace zavu {

// Groups Shuangpin keys into syllables, tones and suffix letters. The text of the input is not its
// business.
class SyllableTypist {
public:
    SyllableTypist(TypedInput& input, const KeyIndex& index) : m_input(input), m_index(index) {}

    // A lower-case letter or the semicolon.
    void type(char key);
    // Makes a syllable of the pending keys, if there are any.
    void close();

private:
    bool rollBackTone(char key);
    void typeToneKey(char key);
    void typeToneKeyAfter(char pending, char key);
    void toneLastSyllable(char key);
    bool takesSuffixWithTone(char pending) const;
    void addSuffixWithTone(char letter, int tone);
    void typeLetter(char key);
    void resplit();
    void complete();
    void releaseSuffixLetter(char firstKey);

    // Returns the position of the new syllable, which replaces the pending keys.
    std::size_t addSyllable(std::string keys, int tone = 0);
    void pad();

    TypedInput& m_input;
    const KeyIndex& m_index;
};

}  // namespace zavu
