#pragma once

#include "engine/input_state.h"

namespace zavu {

// What the windows have to do after an update. The bottom panel may have changed in any case.
enum class UpdateOutcome {
    EmptyInput,  // Nothing.
    NewList,     // Show the list; `candsShown` is clear.
    NoMatch,     // Only the header is new: the old list stays, unless a typed tone emptied it.
    ListRows,    // Hide the candidate window and show the title and rows of `lookup`.
};

// Rebuilds the candidates and the bottom panel for the typed input.
UpdateOutcome updateCandidates(InputState& state);

}  // namespace zavu
