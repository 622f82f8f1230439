#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/match_result.h"

namespace zavu {

// The tone typed at a position; 0 for none, also beyond the end of the list.
inline int toneAt(std::span<const int> tones, std::size_t position) {
    return position < tones.size() ? tones[position] : 0;
}

inline bool anyTone(std::span<const int> tones) {
    return std::ranges::any_of(tones, [](int tone) { return tone > 0; });
}

// Every syllable of a word that begins at `position` has the tone typed there, if one was.
inline bool carriesTypedTones(const DictEntry& word, std::span<const int> tones,
                              std::size_t position = 0) {
    for (int i = 0; i < word.numSyllables(); ++i) {
        const int typed = toneAt(tones, position++);
        if (typed > 0 && lastTone(word.syllableCode(i)) != typed) return false;
    }
    return true;
}

// The keys typed so far, all ASCII. Only Shuangpin keeps syllables here; Quanpin is parsed anew
// on every key.
struct TypedInput {
    bool composing = false;
    std::string m_pinyinBuf;
    // Every letter typed since the input began, though pieces of it have been chosen since.
    std::string letters;

    std::vector<std::string> syllables;  // The keys of each completed syllable.
    std::string curSyllable;             // The keys of the one being typed.
    std::vector<int> tones;              // Per syllable; may be shorter than `syllables`.
    std::vector<char> suffixLetters;     // Likewise.
    int posTone = 0;                     // The tone typed with the last suffix letter.
    // Scheme C: the key just taken for a tone, and the tone it replaced, in case the next key
    // shows that it began a syllable.
    char toneRollbackKey = 0;
    int toneRollbackPrev = 0;
    bool erhuaOmitted = false;  // A syllable was typed as its initial and r.

    // The suffix letter after the last syllable; 0 for none.
    char trailingSuffix() const { return suffixLetters.empty() ? '\0' : suffixLetters.back(); }
};

// A whole syllable of the Quanpin input, or a lone letter read as an initial.
struct PinyinSegment {
    std::string text;
    std::string spelling;
    bool isSyllable = false;
};

// What the latest Quanpin update made of the input.
struct QuanpinParse {
    std::vector<std::string> parsedSyllables;  // As typed.
    std::vector<int> parsedTones;
    bool parsedHasRemainder = false;
    bool parsedErhua = false;  // The remainder is exactly r.
    bool parsedHasTone = false;
    std::string codeBase;  // The decomposed syllables and the remainder, joined.

    std::vector<PinyinSegment> pinyinSegments;
    std::string initialsCode;  // One letter per segment.

    std::vector<std::vector<std::string>> altSegmentations;
    std::vector<std::string> altSegTexts;  // Their words, where the syllable count differs.

    std::string variantKey;  // Under which user-created words are looked up and removed.
    std::size_t variantSyllableCount = 0;
};

// A word being put together from pieces that the user chooses one after the other.
struct WordCreation {
    bool wordCreating = false;
    int createdSyllables = 0;
    std::string createdText;
    std::string createdPinyin;
    std::vector<std::string> createSyllables;  // Quanpin: the syllables when it began.
};

}  // namespace zavu
