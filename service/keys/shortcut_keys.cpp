// Keys struck while Ctrl or Shift is held.

#include "engine/choice.h"
#include "service/candidate_view.h"
#include "service/commit.h"
#include "service/configuration.h"
#include "service/keys/stages.h"
#include "service/mode_toggles.h"

namespace zavu {
namespace {

void toggleVerticalListPin(ZAVUTip& tip) {
    InputState& state = tip.state;
    // A negative setting means that no pin has been chosen, so the first toggle goes by what is
    // shown. From -1 with no bottom list it pins and stores 1; the next press stores 0, and the
    // one after that 1 again.
    const bool pinned = g_config.vpanel_pin >= 0
                            ? g_config.vpanel_pin != 1
                            : state.panel.bottomMode == BottomPanelMode::BottomNone;
    changeConfig(tip, [pinned](Config& config) { config.vpanel_pin = pinned ? 1 : 0; });
    // The flag and the bottom mode must agree with the new setting before the update below shows
    // the list.
    state.list.vpanelForcedOff = !pinned;
    state.panel.setBottomMode(pinned ? BottomPanelMode::BottomLongWords
                                     : BottomPanelMode::BottomNone);
    updateAndShowCandidates(tip);
}

std::optional<int> candidateOfDigit(const CandidateList& list, const Key& key) {
    if (!key.isDigit()) return std::nullopt;
    return candidateOnPage(list, key.digitIndex());
}

KeyResult forgetWord(ZAVUTip& tip, const MatchResult& candidate) {
    // A special candidate is not forgotten, yet the key is eaten so that it does nothing else.
    if (candidate.isSpecial()) return KeyResult::Eat;
    // The candidate is a reference into the list that is cleared below, so it has to be used
    // before that.
    forgetCandidate(tip.state, candidate);
    // Otherwise Ctrl pressed alone could restore a saved list that still holds the word.
    tip.snapshot.discard();
    // An update that finds nothing keeps the old list, and the word with it.
    tip.state.list.cands.clear();
    updateAndShowCandidates(tip);
    return KeyResult::Eat;
}

bool commitAuxRowWithReading(ZAVUTip& tip, int shownRow) {
    const ListModes& lookup = tip.state.lookup;
    const std::optional<int> row = lookupRowInSight(tip, shownRow);
    // False sends the digit on to selectLookupRow, which is how rows outside auxMode are still
    // picked.
    if (!lookup.auxMode || !row) return false;
    commitInstead(tip, withReading(lookup.rows[*row]));
    return true;
}

}  // namespace

KeyResult ctrlShortcut(ZAVUTip& tip, const Key& key) {
    if (!key.ctrl) return KeyResult::Next;
    if (key.isLetter()) {
        // The unfinished input is closed before the application gets its shortcut.
        if (tip.state.input.composing) endInput(tip);
        return KeyResult::PassShortcut;
    }
    if (const std::optional<int> index = candidateOfDigit(tip.state.list, key)) {
        // With Shift the digit forgets the candidate, without it the candidate is committed with
        // its pinyin. A digit that has no candidate on the page falls through to Next.
        return key.shift ? forgetWord(tip, tip.state.list.cands[*index])
                         : eatOrNext(selectCandidateWithPinyin(tip, *index));
    }

    if (key.vk == VK_OEM_PERIOD) {
        toggleChinesePunct(tip);
    } else if (key.vk == VK_OEM_7 && key.shift) {
        setAnnotationMode(tip, AnnotationMode::AboveWord);
    } else if (key.vk == VK_OEM_2 && key.shift) {
        setAnnotationMode(tip, AnnotationMode::Inline);
    } else if (key.vk == VK_DOWN) {
        // Ctrl+Down is eaten even when no list is shown and nothing is toggled.
        if (tip.state.list.candsShown) toggleVerticalListPin(tip);
    } else {
        return KeyResult::Next;
    }
    return KeyResult::Eat;
}

KeyResult shiftShortcut(ZAVUTip& tip, const Key& key) {
    if (!key.shift) return KeyResult::Next;
    if (key.vk == VK_SPACE) {
        toggleFullWidth(tip);
        return KeyResult::Eat;
    }
    if (!key.isDigit() || !tip.state.list.candsShown) return KeyResult::Next;

    const int index = key.digitIndex();
    // The order matters: the first call that succeeds ends the chain, so one digit commits one
    // thing. Candidates of the page come last, and without one the key goes on to other stages.
    if (commitAuxRowWithReading(tip, index) || selectLookupRow(tip, index) ||
        selectBottomRow(tip, index)) {
        return KeyResult::Eat;
    }
    const std::optional<int> candidate = candidateOnPage(tip.state.list, index);
    return eatOrNext(candidate && selectCandidate(tip, *candidate));
}

}  // namespace zavu
