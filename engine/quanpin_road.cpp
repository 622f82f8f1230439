/*
 * Runs the Quanpin stages on one Pipeline. The dictionary search must precede the user's words,
 * because it assigns run.results afresh.
 */
#include "engine/quanpin_road.h"

#include "engine/quanpin/stages.h"

namespace zavu {

void runQuanpinRoad(Pipeline& run) {
    const ParsedInput parsed = parseQuanpin(run.state);
    searchQuanpinWords(run, parsed);

    const bool userWordsInjected = injectCreatedWords(run);
    // Created words that were already listed leave this false, so both fallbacks still run.
    if (!userWordsInjected) {
        injectCreatedWordsByRawInput(run);
        addWordsWithoutLastSyllable(run, parsed);
    }
    composeWholeInput(run, parsed, userWordsInjected);
    composeUnfinishedInput(run, parsed, userWordsInjected);
    addNamePhrases(run, parsed);
    addAbbreviatedWords(run);
    addFirstSyllableCharacters(run, parsed);
}

}  // namespace zavu
