#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/pipeline.h"
#include "engine/text_set.h"

// Rules about lists of candidates that both roads use. Every filter keeps the order.
namespace zavu {

// A single dictionary word, be it also user-created.
inline bool isPlainWord(const MatchResult& result) {
    return result.hasEntry() && !result.composed;
}

void appendResults(MatchList& results, MatchList more);
void prependResults(MatchList& results, MatchList more);

// Removes the candidates for which `unwanted(candidate, entry)` holds; those without an entry stay.
template <typename Predicate>
void removeWordsIf(const MainDict& dict, MatchList& results, Predicate unwanted) {
    std::erase_if(results, [&](const MatchResult& result) {
        return result.hasEntry() && unwanted(result, dict.entryAt(result.entry));
    });
}

void removeComposed(MatchList& results);
// Removes the plain characters that the user did not create.
void abbrMixSingleSylFilter(const MainDict& dict, MatchList& results);
// After a typed erhua r: removes the words whose last syllable begins with r, and all pairs.
void erhuaRShengmuFilter(const MainDict& dict, MatchList& results);
// Of the candidates with an entry, keeps the first of each text.
void dupCharsFilter(const MainDict& dict, MatchList& results);

// The entry's text, else the user's word, else empty. Of a composed candidate: its first word.
std::string_view wordOf(const MainDict& dict, const MatchResult& result);
// The candidateText of every candidate.
TextSet candidateTexts(const MainDict& dict, const MatchList& results);
// The entry's text of every candidate that has one.
TextSet entryTexts(const MainDict& dict, const MatchList& results);

// Only the characters U+4000 to U+9FFF of the text.
std::string hanziOnly(std::string_view text);
// The text up to and including the `count`-th of those characters; all of it when it has fewer.
std::string_view cjkPrefix(std::string_view text, int count);

// Shuangpin: a tone was typed, on a syllable or with a suffix letter.
bool hasTypedTone(const TypedInput& input);
// Shuangpin: a typed suffix letter stands for a part of speech or a stroke rather than a vowel.
bool isPosStroke(const Pipeline& run);
// The most syllables that the input can stand for; 0 when it has none yet.
int typedSyllableLimit(const Pipeline& run);

// Removes what is too long, too rare or wrongly marked for the input, on either road.
void applyFlagFilters(Pipeline& run);

}  // namespace zavu
