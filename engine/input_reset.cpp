#include "engine/input_reset.h"

#include <utility>

namespace zavu {
namespace {

// The slot of the direct input that is on or parked.
int directInputSlot(const ListModes& lookup) {
    return lookup.directInput ? lookup.auxIndex : lookup.parkedDirectInput;
}

}  // namespace

void resetComposition(InputState& state) {
    state.input = {};
    state.parse = {};
    state.creation = {};
    state.list = {.candsShown = state.list.candsShown};

    const int slot = directInputSlot(state.lookup);
    state.lookup = {};
    if (slot != kNoSlot) enterDirectInput(state.lookup, slot);
}

void enterDirectInput(ListModes& lookup, int slot) {
    lookup.auxMode = true;
    lookup.directInput = true;
    lookup.auxIndex = slot;
    lookup.parkedDirectInput = kNoSlot;
    g_directInputSlot = slot;
}

void parkDirectInput(InputState& state) {
    const int slot = state.lookup.auxIndex;
    state.input.m_pinyinBuf = state.lookup.auxCode;
    state.input.composing = true;
    leaveAuxMode(state.lookup);
    state.lookup.parkedDirectInput = slot;
}

bool leaveAuxMode(ListModes& lookup) {
    const bool wasOn = lookup.auxMode || lookup.directInput;
    lookup.auxMode = false;
    lookup.directInput = false;
    lookup.auxIndex = kNoSlot;
    lookup.parkedDirectInput = kNoSlot;
    lookup.auxCode.clear();
    lookup.user1TriggerKey = 0;
    g_directInputSlot = kNoSlot;
    return wasOn;
}

void InputSnapshot::save(const InputState& state) {
    m_saved = {state.input, state.creation, state.list.cands, state.lookup};
}

bool InputSnapshot::restore(InputState& state) {
    if (!m_saved || m_saved->cands.empty()) return false;
    Saved saved = *std::exchange(m_saved, std::nullopt);

    // Direct input is a mode rather than a part of the input: it stays on or off as it is now.
    const int slot = directInputSlot(state.lookup);
    saved.lookup.directInput = saved.lookup.directInput && saved.lookup.auxIndex == slot;
    saved.lookup.parkedDirectInput = saved.lookup.directInput ? kNoSlot : slot;

    state.input = std::move(saved.input);
    state.creation = std::move(saved.creation);
    state.lookup = std::move(saved.lookup);
    state.list = {.cands = std::move(saved.cands)};
    return true;
}

}  // namespace zavu
