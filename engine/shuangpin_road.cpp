#include "engine/shuangpin_road.h"

#include "base/log.h"
#include "engine/shuangpin/stages.h"

namespace zavu {

void runShuangpinRoad(Pipeline& run) {
    using namespace shuangpin;
    if (run.state.input.syllables.empty()) {
        searchPendingKey(run);
        return;
    }
    readSuffixLetter(run);
    searchVariants(run, variantKeys(run));
    debugLog("updateCandidates: SP search results=%zu dual=%zu", run.results.size(),
             run.dualResults.size());

    Composition composition = beginComposition(run);
    addPrefixWord(run, composition);
    if (composeEnabled()) {
        addBestPair(run, composition);
        addNamePhrases(run, composition);
        addSentence(run, composition);
    }

    const std::vector<Readings> spellings = typedSpellings(run);
    addLeadingWords(run, composition);
    addIndividualSyllables(run, spellings.front());
    addAbbreviationMix(run);
    keepTypedSpellings(run, spellings);
    lowerFuzzyTwins(run, composition.twinInitials);
    debugLog("updateCandidates: SP verified results=%zu singles=%zu", run.results.size(),
             run.injectedSingles.size());
}

}  // namespace zavu
