#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/dict_search.h"
#include "lexicon/main_dict.h"

namespace zavu {

// One word of a multi-word candidate. Only a word without an entry uses the other fields.
struct ComposeSegment {
    EntryIndex entry = kNoEntry;
    int syllables = 0;
    std::string text;
    std::string pinyin;
};

// What a candidate carries that no dictionary entry gives.
struct OwnWords {
    std::string userWord;  // Of a user-created candidate, with the key it is learned under.
    std::string userPinyin;
    std::string ownLeftText;  // The parts of a pair that have no entry.
    std::string ownLeftPinyin;
    std::string ownRightText;
    std::string ownRightPinyin;
    int ownLeftSyllables = 0;
    int ownRightSyllables = 0;
    std::vector<ComposeSegment> segments;  // When there are any, they alone give the text.
};

// One candidate: composed, else user-created, else a dictionary word, else a special text. One key
// can make thousands, nearly all plain words, so the rarely needed texts are kept out of line.
struct MatchResult {
    EntryIndex entry = kNoEntry;  // Of a special candidate: the complement of its text's index.
    EntryIndex rightEntry = kNoEntry;
    int tier = 0;
    float score = 0;
    bool exact = false;
    bool composed = false;
    bool isUserCreated = false;
    bool toneBucketed = false;
    std::shared_ptr<const OwnWords> ownWords;

    bool hasEntry() const { return entry >= 0; }
    bool isSpecial() const { return !composed && !isUserCreated && !hasEntry(); }
    std::size_t specialIndex() const { return static_cast<std::size_t>(~entry); }

    // Empty texts when the candidate has none.
    const OwnWords& own() const;
    void setOwn(OwnWords words) { ownWords = std::make_shared<const OwnWords>(std::move(words)); }
    void markUserCreated(std::string word, std::string pinyin);
};

using MatchList = std::vector<MatchResult>;

// An exact candidate without an entry.
MatchResult userCreatedCandidate(std::string word, std::string pinyin, int tier, float score);
// The candidate for specialTexts[index].
MatchResult specialCandidate(int index);

MatchList searchByKey(DictSearchContext& context, std::string_view key,
                      const SearchOptions& options = {});
// What a word loses where only a fuzzy twin of the typed syllables spells it, such as 实际 for
// siji, so that it comes after the words spelled as typed unless it is far commoner. `twinInitials`
// are those of the typed syllables, as twinInitialOf gives them.
float fuzzyTwinPenalty(std::span<const std::string_view> twinInitials);
void lowerScores(MatchList& results, float by);

// The views point into the dictionary or the candidate.
std::string_view leftText(const MainDict& dict, const MatchResult& candidate);
std::string_view rightText(const MainDict& dict, const MatchResult& candidate);
std::string leftPinyin(const MainDict& dict, const MatchResult& candidate);
std::string rightPinyin(const MainDict& dict, const MatchResult& candidate);
// The segments, or the left and the right part. A user-created word without an entry has neither.
std::string candidateText(const MainDict& dict, const MatchResult& candidate);
int syllableCount(const MainDict& dict, const MatchResult& candidate);

}  // namespace zavu
