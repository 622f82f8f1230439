// Moving through the candidates and the rows, and narrowing them to single characters.

#include "base/log.h"
#include "engine/single_char_filter.h"
#include "service/candidate_view.h"
#include "service/keys/stages.h"

namespace zavu {
namespace {

// Both directions are non-zero, which leaves 0 free in configuredPageDirection for a key that
// turns no page.
constexpr int kForwards = 1;
constexpr int kBackwards = -1;

// For Tab and the arrows.
int directionOf(const Key& key) {
    // Shift reverses Tab alone. Whatever is not listed here counts as forwards, so callers must
    // first make sure that the key is a moving one.
    const bool back = key.vk == VK_UP || key.vk == VK_LEFT || (key.vk == VK_TAB && key.shift);
    return back ? kBackwards : kForwards;
}

// 0 when the key turns no page.
int configuredPageDirection(const InputState& state, char character) {
    if (g_config.page_keys == PageKeys::CommaPeriod) {
        return character == '.' ? kForwards : character == ',' ? kBackwards : 0;
    }
    // The Brackets setting needs nothing here: movePager handles the bracket keys by their key
    // codes.
    if (g_config.page_keys != PageKeys::MinusPlus) return 0;
    // On a list that has not been paged, a first minus is a syllable separator.
    const bool minusPages = state.list.paged || state.input.m_pinyinBuf.ends_with('-');
    // With "ni" typed and the list not yet paged, a minus gives 0 and is left to other stages.
    // After an equals sign has paged, or once the buffer reads "ni-", the same minus gives
    // kBackwards.
    return character == '=' ? kForwards : character == '-' && minusPages ? kBackwards : 0;
}

// False for a key that does not move.
bool movePager(CandidatePager pager, const Key& key) {
    switch (key.vk) {
        case VK_TAB:
            pager.tab(directionOf(key));
            return true;
        case VK_LEFT:
        case VK_RIGHT:
            pager.moveSideways(directionOf(key));
            return true;
        case VK_UP:
        case VK_DOWN:
            pager.slide(directionOf(key));
            return true;
        case VK_HOME:
            pager.selectFirst();
            return true;
        case VK_END:
            pager.selectLast();
            return true;
        case VK_NEXT:
        case VK_OEM_6:
            pager.nextPage();
            return true;
        case VK_PRIOR:
        case VK_OEM_4:
            pager.prevPage();
            return true;
        default:
            // An unknown key comes out here with the pager untouched, so candidateListKey can use
            // one call both as the test and as the move.
            return false;
    }
}

}  // namespace

KeyResult configuredPageKey(ZAVUTip& tip, const Key& key) {
    InputState& state = tip.state;
    // An active lookup scrolls its own window in lookupPageKey, so this stage stands aside for it.
    if (state.lookup.active() || !state.list.candsShown || key.shift) return KeyResult::Next;
    const int direction = configuredPageDirection(state, key.character());
    if (direction == 0) return KeyResult::Next;

    direction == kForwards ? pagerOf(tip).nextPage() : pagerOf(tip).prevPage();
    // Set in either direction, so that the next minus turns back instead of separating.
    // typePinyinKey clears it with the next pinyin key.
    state.list.paged = true;
    showPage(tip);
    return KeyResult::Eat;
}

KeyResult openVerticalList(ZAVUTip& tip, const Key& key) {
    InputState& state = tip.state;
    // Where comma and period are the page keys, the period belongs to configuredPageKey and must
    // not open the list.
    if (key.vk != VK_OEM_PERIOD || !state.input.composing ||
        state.modes.zhuyin != AnnotationMode::Off || g_config.page_keys == PageKeys::CommaPeriod) {
        return KeyResult::Next;
    }
    // A bottom mode that is already set stays; the long words are only the choice when there is
    // none.
    if (state.panel.bottomMode == BottomPanelMode::BottomNone) {
        state.panel.setBottomMode(BottomPanelMode::BottomLongWords);
    }
    showCandidates(tip);
    return KeyResult::Eat;
}

KeyResult lookupRowKey(ZAVUTip& tip, const Key& key) {
    const bool moves = key.vk == VK_TAB || key.vk == VK_UP || key.vk == VK_DOWN;
    if (!moves || !tip.state.lookup.active() || !tip.state.input.composing) return KeyResult::Next;

    AuxDictWnd& window = tip.auxDictWnd;
    const RowPosition current = {window.scrollOffset(), window.selectedRow()};
    // When stepRow gives no row, scroll and selection stay as they are, but the key is still
    // eaten.
    if (const auto row = stepRow(current, directionOf(key), window.itemCount())) {
        window.setScroll(row->scroll);
        window.setSelection(row->selected);
    }
    return KeyResult::Eat;
}

KeyResult candidateListKey(ZAVUTip& tip, const Key& key) {
    const CandidateList& list = tip.state.list;
    const bool jumps = key.vk == VK_HOME || key.vk == VK_END;
    // movePager comes last because it already moves the selection: the checks before it must have
    // let the key through. An empty list stops only Home and End here.
    if (!list.candsShown || (jumps && list.cands.empty()) || !movePager(pagerOf(tip), key)) {
        return KeyResult::Next;
    }
    showPage(tip);
    return KeyResult::Eat;
}

KeyResult singleCharacterKey(ZAVUTip& tip, const Key& key) {
    InputState& state = tip.state;
    if (key.vk != VK_OEM_5 || state.modes.zhuyin != AnnotationMode::Off || !state.list.candsShown ||
        state.list.cands.empty()) {
        return KeyResult::Next;
    }
    // The first backslash narrows the list. While the filter is on, each further one turns a page
    // instead of filtering again.
    if (state.list.singleCharFilter) {
        pagerOf(tip).nextPageOfCandidatesOnly();
        showPage(tip);
        debugLog("handleControlKey: backslash page → start=%d", state.list.pageStart);
    } else {
        keepSingleCharacters(state);
        showCandidates(tip);
    }
    return KeyResult::Eat;
}

}  // namespace zavu
