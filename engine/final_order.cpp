#include "engine/final_order.h"

#include <tuple>

#include "engine/orderings.h"
#include "engine/result_filters.h"
#include "engine/word_fit.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxAppendedAbbreviations = 200;
constexpr int kCoverageOfOwnWords = 99;
constexpr std::ptrdiff_t kPlacesBeforePinned = 5;

// A composition is not worth showing beside a word of the same characters.
void finalDedupFilter(Pipeline& run) {
    if (std::ranges::none_of(run.results, &MatchResult::composed)) return;
    TextSet words(run.results.size());
    for (const MatchResult& result : run.results) {
        if (isPlainWord(result)) words.insert(hanziOnly(run.entryOf(result).wordText()));
    }
    std::erase_if(run.results, [&](const MatchResult& result) {
        return result.composed && words.contains(hanziOnly(candidateText(run.dict(), result)));
    });
}

void appendAbbreviations(Pipeline& run) {
    if (run.abbrInjectResults.empty()) return;
    abbrMixSingleSylFilter(run.dict(), run.results);

    TextSet listed(run.results.size() + kMaxAppendedAbbreviations);
    for (const MatchResult& result : run.results) listed.insert(wordOf(run.dict(), result));
    const std::size_t fullSize = run.results.size() + kMaxAppendedAbbreviations;
    for (MatchResult& result : run.abbrInjectResults) {
        const std::string_view text = wordOf(run.dict(), result);
        if (!text.empty() && listed.insert(text)) run.results.push_back(std::move(result));
        if (run.results.size() == fullSize) break;
    }
}

int altSegPosRank(const DictEntry& entry, int coverage, bool hasTone) {
    constexpr int kTonedRanks[] = {3, 1, 2, 0};
    const int wordClass = isOneOf(entry.classDigit(), "123") ? entry.classDigit() - '0' : 0;
    if (hasTone) return kTonedRanks[wordClass];
    return coverage == 2 && wordClass == 1 ? 0 : wordClass;
}

// A word of another cut covers the input as well as one of the main cut, whatever its length.
void rerankByCoverage(Pipeline& run) {
    const QuanpinParse& parse = run.state.parse;
    const auto typedCount = static_cast<int>(parse.parsedSyllables.size());
    if (run.state.modes.isShuangpin() || typedCount < 2) return;

    stableSortByKey(run.results, [&](const MatchResult& result) {
        int coverage = kCoverageOfOwnWords;
        int rank = -1;
        if (result.hasEntry()) {
            const DictEntry& entry = run.entryOf(result);
            const bool ofOtherCut = contains(parse.altSegTexts, entry.wordText());
            coverage = ofOtherCut ? typedCount : syllableCount(run.dict(), result);
            rank = ofOtherCut ? 0 : altSegPosRank(entry, coverage, parse.parsedHasTone);
        }
        return std::tuple(-coverage, result.composed, rank, -result.score);
    });
}

// Whether the candidate reads a syllable in another tone than the one typed there. A syllable
// stored without a tone tells nothing, and breaks none.
bool breaksTypedTone(const Pipeline& run, const MatchResult& result, std::span<const int> tones) {
    bool breaks = false;
    forEachWord(run.dict(), result, [&](const DictEntry& word, std::size_t offset) {
        for (int i = 0; i < word.numSyllables(); ++i) {
            const int typed = toneAt(tones, offset + static_cast<std::size_t>(i));
            const int stored =
                word.numSyllables() == 1 ? storedTone(word) : lastTone(word.syllableCode(i));
            breaks = breaks || (typed > 0 && stored > 0 && stored != typed);
        }
    });
    return breaks;
}

// Whatever found them, the words that break a typed tone come after those that keep them all.
void putBrokenTonesLast(Pipeline& run) {
    const QuanpinParse& parse = run.state.parse;
    if (run.state.modes.isShuangpin() || !parse.parsedHasTone) return;
    std::ranges::stable_partition(run.results, [&](const MatchResult& result) {
        return !breaksTypedTone(run, result, parse.parsedTones);
    });
}

}  // namespace

void applyFinalOrder(Pipeline& run) {
    finalDedupFilter(run);
    sortByFinalOrder(run.dict(), run.results, run.lastSylSuffix);
    appendAbbreviations(run);
    rerankByCoverage(run);
    dupCharsFilter(run.dict(), run.results);
    putBrokenTonesLast(run);
}

void sevenSylFilter(Pipeline& run) {
    const TypedInput& input = run.state.input;
    if (!input.curSyllable.empty() || input.syllables.size() != DictEntry::kMaxSyllables) return;
    removeWordsIf(run.dict(), run.results, [](const MatchResult&, const DictEntry& entry) {
        return entry.hasUnstoredSyllables();
    });
}

void pinAlternativeSegmentations(Pipeline& run) {
    const QuanpinParse& parse = run.state.parse;
    if (run.state.modes.isShuangpin() || parse.parsedSyllables.size() > 1) return;
    if (parse.altSegTexts.empty()) return;

    const auto pinned = std::ranges::stable_partition(run.results, [&](const MatchResult& result) {
        return !contains(parse.altSegTexts, wordOf(run.dict(), result));
    });
    const auto place = std::min(kPlacesBeforePinned, pinned.begin() - run.results.begin());
    std::rotate(run.results.begin() + place, pinned.begin(), pinned.end());
}

}  // namespace zavu
