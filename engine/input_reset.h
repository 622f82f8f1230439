#pragma once

#include <atomic>
#include <optional>

#include "engine/input_state.h"

// Ending an input, bringing one back, and the direct input that outlasts them.
namespace zavu {

// The recognition dictionary that direct input goes into, or kNoSlot. Every text service object of
// the process takes it up when it is activated.
inline std::atomic<int> g_directInputSlot = kNoSlot;

// Forgets the typed input and its candidates. The modes stay, and so does direct input.
void resetComposition(InputState& state);

void enterDirectInput(ListModes& lookup, int slot);
// Sets direct input aside until the next reset, and makes its code the typed input.
void parkDirectInput(InputState& state);
// Ends the auxiliary mode, direct input included. True when one of them was on.
bool leaveAuxMode(ListModes& lookup);

// An input as it stood when it was put away or chosen from.
class InputSnapshot {
public:
    void save(const InputState& state);
    void discard() { m_saved.reset(); }
    // False when there is no list to bring back. The candidates then want an update.
    bool restore(InputState& state);

private:
    struct Saved {
        TypedInput input;
        WordCreation creation;
        MatchList cands;
        ListModes lookup;
    };

    std::optional<Saved> m_saved;
};

}  // namespace zavu
