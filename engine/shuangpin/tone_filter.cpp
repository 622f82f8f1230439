/*
 * Narrows the working list by tone and joins two side lists to it. Each candidate is graded by how
 * its stored tones agree with the typed ones, and only the best grade found survives, in its
 * former order. Injected single characters are added after that step, so the tone filter cannot
 * remove them. The dual results are sorted separately and moved to the front.
 */
#include "engine/shuangpin/tone_filter.h"

#include <algorithm>
#include <vector>

#include "engine/orderings.h"
#include "engine/result_filters.h"
#include "engine/word_fit.h"

namespace zavu {
namespace {

// From best to worst.
enum class ToneMatch { Exact, LastTone, Partial, None };

// Typed tones 2, 0, 4 against stored 2, 3, 1 give two checks and one match, so Partial. Stored 1,
// 3, 4 gives LastTone for a word that is not composed.
ToneMatch toneMatchOf(const Pipeline& run, const MatchResult& result, std::size_t lastToned) {
    if (!result.hasEntry()) return ToneMatch::Exact;
    const std::vector<int>& tones = run.state.input.tones;
    // A sentence is not rejected for a particle that is stored without a tone.
    const bool skipsUntoned = result.composed && !result.own().segments.empty();
    int checked = 0;
    int matched = 0;
    forEachWord(run.dict(), result, [&](const DictEntry& word, std::size_t offset) {
        for (int i = 0; i < word.numSyllables(); ++i) {
            const int typed = toneAt(tones, offset + static_cast<std::size_t>(i));
            const int stored = lastTone(word.syllableCode(i));
            if (typed == 0 || (stored == 0 && skipsUntoned)) continue;
            ++checked;
            if (stored == typed) ++matched;
        }
    });
    // This also holds when nothing was checked, as both counts are then 0.
    if (matched == checked) return ToneMatch::Exact;
    if (matched == 0) return ToneMatch::None;
    const std::string_view lastCode = run.entryOf(result).syllableCode(static_cast<int>(lastToned));
    return !result.composed && lastTone(lastCode) == tones[lastToned] ? ToneMatch::LastTone
                                                                      : ToneMatch::Partial;
}

void keepBestToneMatches(Pipeline& run) {
    const std::vector<int>& tones = run.state.input.tones;
    // The loop below stops only at a positive tone, which is why applyToneFilter() asks anyTone()
    // first.
    std::size_t lastToned = tones.size() - 1;
    while (tones[lastToned] <= 0) --lastToned;

    // Starting at Partial means None never equals the best grade, so the list ends up empty if no
    // candidate matches a tone.
    ToneMatch best = ToneMatch::Partial;
    MatchList kept;
    for (MatchResult& result : run.results) {
        const ToneMatch match = toneMatchOf(run, result, lastToned);
        // A strictly better grade discards what was kept so far; this relies on the enum order.
        if (match < best) kept.clear();
        best = std::min(best, match);
        if (match == best) kept.push_back(std::move(result));
    }
    run.results = std::move(kept);
}

void putBackInjectedSingles(Pipeline& run) {
    // One flag per dictionary entry, so membership is checked without scanning the list for each
    // single.
    std::vector<bool> listed(run.dict().entries().size());
    for (const MatchResult& result : run.results) {
        if (result.hasEntry()) listed[static_cast<std::size_t>(result.entry)] = true;
    }
    for (const MatchResult& single : run.injectedSingles) {
        if (!single.hasEntry() || listed[static_cast<std::size_t>(single.entry)]) continue;
        // Marking the entry also keeps a repeated single from being added twice.
        listed[static_cast<std::size_t>(single.entry)] = true;
        run.results.push_back(single);
    }
}

}  // namespace

void applyToneFilter(Pipeline& run) {
    if (anyTone(run.state.input.tones)) keepBestToneMatches(run);
    if (!run.injectedSingles.empty() && !isPosStroke(run)) putBackInjectedSingles(run);
}

void mergeDualResults(Pipeline& run) {
    if (run.dualResults.empty()) return;
    sortByDualMergeOrder(run.dict(), run.dualResults, run.lastSylSuffix);
    prependResults(run.results, std::move(run.dualResults));
}

}  // namespace zavu
