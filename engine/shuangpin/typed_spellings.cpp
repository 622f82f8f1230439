/*
 * Works out which readings the user's keys allow at each syllable position, and checks candidates
 * against them. One stage removes words that do not fit those readings. Another lowers the score
 * of words that match only through a fuzzy twin initial, but leaves them in their lists. Composed
 * candidates are checked word by word, with each word's offset selecting its positions.
 */
#include "engine/result_filters.h"
#include "engine/shuangpin/readings.h"
#include "engine/shuangpin/stages.h"
#include "engine/shuangpin/suffix_letters.h"
#include "engine/word_fit.h"

namespace zavu::shuangpin {
namespace {

bool hasTypedSpelling(const MainDict& dict, const MatchResult& result,
                      std::span<const Readings> spellings) {
    // A character's record for a suffix letter passes only when that letter was typed.
    if (const DictEntry& entry = dict.entryAt(result.entry);
        entry.numSyllables() == 1 && result.rightEntry < 0 && result.own().segments.empty()) {
        // front() is valid because keepTypedSpellings() returns early for fewer than two
        // positions.
        return isReading(entry.syllableCode(0), spellings.front());
    }
    bool typed = true;
    forEachWord(dict, result, [&](const DictEntry& word, std::size_t offset) {
        // All words have to fit; after the first failure spells() is no longer called.
        typed = typed && spells(word, spellings, word.hasMarkerLetter(), offset);
    });
    return typed;
}

bool hasFuzzyTwinWord(const MainDict& dict, const MatchResult& result, const FuzzyTwins& twins) {
    // Nearly every candidate is a single word.
    if (!result.composed) return result.hasEntry() && twins.spelledBy(dict.entryAt(result.entry));
    // One matching word is enough to mark the whole candidate.
    bool twin = false;
    forEachWord(dict, result, [&](const DictEntry& word, std::size_t offset) {
        twin = twin || twins.spelledBy(word, offset);
    });
    return twin;
}

}  // namespace

std::vector<Readings> typedSpellings(const Pipeline& run) {
    const TypedInput& input = run.state.input;
    std::vector<Readings> spellings;
    for (std::size_t i = 0; i < input.syllables.size(); ++i) {
        Readings readings = compositionReadings(run.keyIndex(), input, i);
        appendReadings(readings, erhuaBases(input.syllables[i]));
        if (const char suffix = suffixAt(input, i)) {
            // The suffix step comes last so that the erhua bases also get a form with the letter.
            // The forms without it stay valid.
            appendReadings(readings, withLetter(readings, suffix));
        }
        spellings.push_back(std::move(readings));
    }
    return spellings;
}

void keepTypedSpellings(Pipeline& run, std::span<const Readings> spellings) {
    // Input of a single syllable is not filtered here.
    if (spellings.size() < 2) return;
    removeWordsIf(run.dict(), run.results, [&](const MatchResult& result, const DictEntry&) {
        // Words created by the user stay whatever their spelling.
        return !result.isUserCreated && !hasTypedSpelling(run.dict(), result, spellings);
    });
}

void lowerFuzzyTwins(Pipeline& run, std::span<const std::string_view> twinInitials) {
    const FuzzyTwins twins(twinInitials, run.state.dicts.twinCodes);
    if (twins.none()) return;
    const float penalty = fuzzyTwinPenalty(twinInitials);
    const auto lower = [&](MatchList& list) {
        for (MatchResult& result : list) {
            // The penalty is subtracted once per candidate, even if several of its words match.
            if (hasFuzzyTwinWord(run.dict(), result, twins)) result.score -= penalty;
        }
    };
    lower(run.results);
    lower(run.dualResults);
    // Characters of the first syllable.
    if (!twinInitials.front().empty()) lower(run.injectedSingles);
}

}  // namespace zavu::shuangpin
