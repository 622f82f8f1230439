#pragma once

#include <cstddef>

#include "engine/input_state.h"

namespace zavu {

// What was chosen last: the first dictionary word, a later piece, or a first user-created word.
enum class WordCreationVariant { Start, Continue, UserCreated };

// Replaces the candidates by those for the Shuangpin syllables from `start` on. The first page and
// its first candidate are selected, and `candsShown` is clear.
void wordCreationSearch(InputState& state, WordCreationVariant variant, std::size_t start);

}  // namespace zavu
