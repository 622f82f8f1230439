#include "engine/update_candidates.h"

#include <chrono>

#include "base/log.h"
#include "engine/bottom_lists.h"
#include "engine/final_order.h"
#include "engine/key_rules.h"
#include "engine/list_modes.h"
#include "engine/quanpin_road.h"
#include "engine/result_filters.h"
#include "engine/shuangpin/progressive_prefixes.h"
#include "engine/shuangpin/tone_filter.h"
#include "engine/shuangpin/word_creation_search.h"
#include "engine/shuangpin_road.h"
#include "engine/tone_buckets.h"
#include "engine/user_words.h"
#include "engine/v_key.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxCandidates = 100;

MatchList rankCandidates(InputState& state) {
    Pipeline run{state};
    if (state.modes.isShuangpin()) {
        runShuangpinRoad(run);
    } else if (!addVKeyResults(run)) {
        runQuanpinRoad(run);
    }
    applyFlagFilters(run);
    applyToneFilter(run);
    mergeDualResults(run);
    boostLearnedWords(run);
    injectUserCreatedWords(run);
    addProgressivePrefixes(run);
    applyFinalOrder(run);
    arrangeByTone(run);
    sevenSylFilter(run);
    pinAlternativeSegmentations(run);
    return std::move(run.results);
}

void clearList(CandidateList& list) {
    list.cands.clear();
    list.overflowCands.clear();
    list.selection = 0;
    list.pageStart = 0;
}

void storeList(CandidateList& list, MatchList results) {
    clearList(list);
    list.cands = std::move(results);
    list.selection = std::max(list.defaultSelection, 0);
    list.candsShown = false;
}

void setOverflowAside(CandidateList& list) {
    if (list.cands.size() <= kMaxCandidates) return;
    list.overflowCands.assign(std::move_iterator(list.cands.begin() + kMaxCandidates),
                              std::move_iterator(list.cands.end()));
    list.cands.resize(kMaxCandidates);
}

UpdateOutcome convertInput(InputState& state) {
    MatchList results = rankCandidates(state);
    const bool found = !results.empty();
    if (found) {
        storeList(state.list, std::move(results));
    } else if (toneTyped(state)) {
        // A tone that no word has: the list of the other tones would be a wrong answer.
        clearList(state.list);
    }
    fillBottomPanel(state);
    // A lone V key matches no word; its candidate comes with the dates of the bottom panel.
    if (!found && !isLoneVKey(state.input.m_pinyinBuf)) return UpdateOutcome::NoMatch;
    setOverflowAside(state.list);
    return UpdateOutcome::NewList;
}

// The Shuangpin input still holds the syllables that are committed, which must not be offered
// again.
UpdateOutcome convertRestOfCreatedWord(InputState& state) {
    wordCreationSearch(state, WordCreationVariant::Continue,
                       static_cast<std::size_t>(state.creation.createdSyllables));
    state.panel.setBottomItems({});
    return UpdateOutcome::NewList;
}

}  // namespace

UpdateOutcome updateCandidates(InputState& state) {
    const auto start = std::chrono::steady_clock::now();
    state.list.singleCharFilter = false;
    state.list.bottomListPinyin.clear();
    if (!state.modes.pinyinPersist) state.modes.pinyinMode = false;

    if (state.input.m_pinyinBuf.empty()) {
        clearList(state.list);
        return UpdateOutcome::EmptyInput;
    }
    if (state.lookup.active()) {
        state.lookup.auxMode ? listAuxResults(state) : listCustomPhrases(state);
        return UpdateOutcome::ListRows;
    }
    if (state.modes.isShuangpin() && state.creation.wordCreating) {
        return convertRestOfCreatedWord(state);
    }

    const UpdateOutcome outcome = convertInput(state);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    debugLog("updateCandidates: pinyinBuf=%s cands=%zu overflow=%zu %.2f ms",
             state.input.m_pinyinBuf.c_str(), state.list.cands.size(),
             state.list.overflowCands.size(), spent.count());
    return outcome;
}

}  // namespace zavu
