// Shift and Ctrl pressed and released with no other key between.

#include <utility>

#include "service/candidate_view.h"
#include "service/commit.h"
#include "service/keys/stages.h"
#include "service/mode_toggles.h"

namespace zavu {
namespace {

// The Shift of the shortcut that switched to this input method is still on its way.
constexpr DWORD kSettleTimeMs = 1000;

// Both Shift keys down together are no Shift pressed alone, whichever comes up first. Nor is a
// Shift that the keyboard strikes again while it is held after such a chord.
void pressShift(ZAVUTip& tip, const Key& key) {
    const bool justActivated = GetTickCount() - tip.activateTick < kSettleTimeMs;
    const bool inChord = key.alt || key.ctrl || key.win || key.otherShift;
    const bool alone = key.isRepeat() ? tip.modifiers.shiftAlone : !justActivated;
    tip.modifiers.shiftAlone = alone && !inChord;
    tip.modifiers.shiftIsLeft = sidedModifier(key.vk, key.flags) == VK_LSHIFT;
}

// The two Shift keys pick the second and the third row of a vertical list.
void onShiftAlone(ZAVUTip& tip) {
    const InputState& state = tip.state;
    const bool swapped = g_config.vpanel_shift == 1;
    const int row = tip.modifiers.shiftIsLeft != swapped ? 1 : 2;
    if (state.lookup.active() && state.list.candsShown) {
        selectLookupRow(tip, row);
    } else if (bottomRowsShown(state)) {
        selectBottomRow(tip, row);
    } else {
        toggleChineseEnglish(tip);
    }
}

// Puts the list away, or brings back the one that was put away or chosen from last.
void onCtrlAlone(ZAVUTip& tip) {
    InputState& state = tip.state;
    if (state.input.composing && state.list.candsShown) {
        tip.snapshot.save(state);
        hideCandidates(tip);
        state.list.vpanelForcedOff = false;
    } else if (tip.snapshot.restore(state)) {
        updateAndShowCandidates(tip);
    }
}

// While the annotation writer is at work, what a modifier does alone waits for the keys before it.
bool holdsBackRelease(ZAVUTip& tip, const Key& key, WORD modifier) {
    AnnotationState& annotation = tip.annotation;
    if (!annotation.holdsBack(key.origin)) return false;
    annotation.heldKeys.push_back({modifier});
    return true;
}

KeyResult releaseShift(ZAVUTip& tip, const Key& key) {
    const bool alone = std::exchange(tip.modifiers.shiftAlone, false) && !key.alt && !key.ctrl;
    const WORD side = tip.modifiers.shiftIsLeft ? VK_LSHIFT : VK_RSHIFT;
    if (alone && !holdsBackRelease(tip, key, side)) onShiftAlone(tip);
    return eatOrNext(alone);
}

}  // namespace

KeyResult modifierPress(ZAVUTip& tip, const Key& key) {
    if (!key.isModifier()) return KeyResult::Next;
    if (key.isShiftKey()) {
        pressShift(tip, key);
    } else {
        tip.modifiers.ctrlAlone = !key.shift && !key.alt;
    }
    return KeyResult::Eat;
}

// The input method's own keys are no use of the user's modifier.
KeyResult markModifiersUsed(ZAVUTip& tip, const Key& key) {
    if (key.vk == VK_PROCESSKEY || key.isWriters()) return KeyResult::Next;
    if (!key.isShiftKey()) tip.modifiers.shiftAlone = false;
    if (!key.isCtrlKey()) tip.modifiers.ctrlAlone = false;
    return KeyResult::Next;
}

KeyResult modifierRelease(ZAVUTip& tip, const Key& key) {
    if (!key.isModifier()) return KeyResult::Pass;
    // Let go and pressed again around the input method's own keys.
    if (key.isWriters()) return KeyResult::Eat;
    if (key.isShiftKey()) return releaseShift(tip, key);
    if (std::exchange(tip.modifiers.ctrlAlone, false) && g_config.hotkeys_default &&
        !holdsBackRelease(tip, key, VK_LCONTROL)) {
        onCtrlAlone(tip);
    }
    return KeyResult::Pass;
}

}  // namespace zavu
