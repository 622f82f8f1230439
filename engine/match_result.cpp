#include "engine/match_result.h"

#include <algorithm>

namespace zavu {
namespace {

constexpr float kFirstSpecialScore = 1000;
// A score is the logarithm of a word's probability, 30 points to a factor of e. Many who type z, c
// and s for zh, ch and sh do so everywhere, so their twin need only be about five times as likely
// as a word spelled as typed; one who spells zh, ch or sh tells them apart, and a twin must then be
// about 150 times as likely.
constexpr float kFuzzyTwinPenalty = 50;
constexpr float kTwinPenaltyWhereSpelledApart = 150;

std::string_view textOf(const MainDict& dict, EntryIndex entry, std::string_view ownText) {
    return entry >= 0 ? dict.entryAt(entry).wordText() : ownText;
}

std::string pinyinOf(const MainDict& dict, EntryIndex entry, const std::string& ownPinyin) {
    return entry >= 0 ? dict.entryAt(entry).joinedCodes() : ownPinyin;
}

int syllablesOf(const MainDict& dict, EntryIndex entry, int ownSyllables) {
    return entry >= 0 ? dict.entryAt(entry).numSyllables() : ownSyllables;
}

const OwnWords kNoOwnWords;

}  // namespace

const OwnWords& MatchResult::own() const {
    return ownWords ? *ownWords : kNoOwnWords;
}

void MatchResult::markUserCreated(std::string word, std::string pinyin) {
    OwnWords words = own();
    words.userWord = std::move(word);
    words.userPinyin = std::move(pinyin);
    setOwn(std::move(words));
    isUserCreated = true;
}

MatchResult userCreatedCandidate(std::string word, std::string pinyin, int tier, float score) {
    MatchResult candidate{.tier = tier, .score = score, .exact = true};
    candidate.markUserCreated(std::move(word), std::move(pinyin));
    return candidate;
}

MatchResult specialCandidate(int index) {
    return {.entry = ~index,
            .tier = 1,
            .score = kFirstSpecialScore - static_cast<float>(index),
            .exact = true};
}

MatchList searchByKey(DictSearchContext& context, std::string_view key,
                      const SearchOptions& options) {
    const std::vector<DictMatch> matches = context.search(key, options);
    MatchList results;
    results.reserve(matches.size());
    for (const DictMatch& match : matches) {
        results.push_back({.entry = match.entry,
                           .rightEntry = match.rightEntry,
                           .tier = match.tier,
                           .score = match.score,
                           .exact = match.exact,
                           .composed = match.rightEntry >= 0});
    }
    return results;
}

float fuzzyTwinPenalty(std::span<const std::string_view> twinInitials) {
    // A twin of one letter is that of a syllable spelled with zh, ch or sh.
    const bool spelledApart = std::ranges::any_of(
        twinInitials, [](std::string_view initial) { return initial.size() == 1; });
    return spelledApart ? kTwinPenaltyWhereSpelledApart : kFuzzyTwinPenalty;
}

void lowerScores(MatchList& results, float by) {
    for (MatchResult& result : results) result.score -= by;
}

std::string_view leftText(const MainDict& dict, const MatchResult& candidate) {
    return textOf(dict, candidate.entry, candidate.own().ownLeftText);
}

std::string_view rightText(const MainDict& dict, const MatchResult& candidate) {
    return textOf(dict, candidate.rightEntry, candidate.own().ownRightText);
}

std::string leftPinyin(const MainDict& dict, const MatchResult& candidate) {
    return pinyinOf(dict, candidate.entry, candidate.own().ownLeftPinyin);
}

std::string rightPinyin(const MainDict& dict, const MatchResult& candidate) {
    return pinyinOf(dict, candidate.rightEntry, candidate.own().ownRightPinyin);
}

std::string candidateText(const MainDict& dict, const MatchResult& candidate) {
    const OwnWords& own = candidate.own();
    if (own.segments.empty()) {
        return std::string(leftText(dict, candidate)).append(rightText(dict, candidate));
    }
    std::string text;
    for (const ComposeSegment& word : own.segments) text += textOf(dict, word.entry, word.text);
    return text;
}

int syllableCount(const MainDict& dict, const MatchResult& candidate) {
    const OwnWords& own = candidate.own();
    if (own.segments.empty()) {
        return syllablesOf(dict, candidate.entry, own.ownLeftSyllables) +
               syllablesOf(dict, candidate.rightEntry, own.ownRightSyllables);
    }
    int count = 0;
    for (const ComposeSegment& word : own.segments) {
        count += syllablesOf(dict, word.entry, word.syllables);
    }
    return count;
}

}  // namespace zavu
