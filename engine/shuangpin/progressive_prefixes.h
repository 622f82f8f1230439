#pragma once

#include "engine/pipeline.h"

namespace zavu {

// Adds the dictionary's and the user's words for the first two, three... syllables of a longer
// input, so that it can be committed piece by piece.
void addProgressivePrefixes(Pipeline& run);

}  // namespace zavu
