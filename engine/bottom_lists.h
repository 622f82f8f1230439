#pragma once

#include "engine/input_state.h"

namespace zavu {

// Decides what stands under the candidate row: dates and times, words that go on beyond the input,
// words with the typed initials, or nothing. In Quanpin a lone V key also replaces the candidates.
void fillBottomPanel(InputState& state);

}  // namespace zavu
