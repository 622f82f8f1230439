#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pipeline.h"

// The stages of the Shuangpin road, in the order they run.
namespace zavu::shuangpin {

// The most keys made from the readings of a run of syllables.
inline constexpr std::size_t kMaxKeys = 64;

// What the composing stages hand on to each other.
struct Composition {
    std::vector<Readings> allBases;  // The readings of each position.
    // Per completed syllable, the initial of the fuzzy twin of what its keys type.
    std::vector<std::string_view> twinInitials;
    bool hasWholeWord = false;  // One word, the dictionary's or the user's, covers the input.
    bool prefixWordAdded = false;
    bool composedAdded = false;
    float bestPairScore = 0;
    float bestNamePairScore = 0;

    int size() const { return static_cast<int>(allBases.size()); }
};

// Settles `lastSylSuffix`, `suffixFromJkf` and `erhuaOmitted`.
void readSuffixLetter(Pipeline& run);
// Every key that the whole input may stand for.
std::vector<std::string> variantKeys(const Pipeline& run);
// Fills the working list and `dualResults` with the words of those keys that spell the input.
void searchVariants(Pipeline& run, std::vector<std::string> keys);

// Removes the composed candidates when there is a whole word.
Composition beginComposition(Pipeline& run);
// The beginning of a dictionary word that is longer than the input.
void addPrefixWord(Pipeline& run, Composition& composition);
// The likeliest pair of words for two to four syllables.
void addBestPair(Pipeline& run, Composition& composition);
void addNamePhrases(Pipeline& run, Composition& composition);
void addSentence(Pipeline& run, const Composition& composition);

// Words for the leading syllables and characters for the first, for choosing piece by piece.
void addLeadingWords(Pipeline& run, const Composition& composition);
// `firstSpellings` are those that keepTypedSpellings will let a character have.
void addIndividualSyllables(Pipeline& run, const Readings& firstSpellings);
// Scheme C without tones: a pending v, w, x or y as the initial of one more syllable.
void addAbbreviationMix(Pipeline& run);

// Per completed syllable, the spellings that a candidate may have there.
std::vector<Readings> typedSpellings(const Pipeline& run);
void keepTypedSpellings(Pipeline& run, std::span<const Readings> spellings);
// Lowers the scores of the candidates that spell a fuzzy twin of some typed syllable.
void lowerFuzzyTwins(Pipeline& run, std::span<const std::string_view> twinInitials);

// For an input without a completed syllable: the V key, or one pending key or initial.
void searchPendingKey(Pipeline& run);

}  // namespace zavu::shuangpin
