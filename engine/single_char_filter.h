#pragma once

#include "engine/input_state.h"

namespace zavu {

// Replaces the candidates by the single characters of the first syllable still to convert, the most
// frequent first. When there are none, only drops the longer words.
void keepSingleCharacters(InputState& state);

}  // namespace zavu
