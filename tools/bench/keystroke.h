#pragma once

#include "engine/update_candidates.h"

// The engine's share of what the text service does, for programs that type without Windows.
namespace zavu {

// Puts the settings in force, as loading them from the file would.
void useSettings(InputState& state, const Config& config);

// Forgets the input and its candidates, as a commit would.
void startOver(InputState& state);

// A capital is typed with Shift.
UpdateOutcome typeKey(InputState& state, char key);

}  // namespace zavu
