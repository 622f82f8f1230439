#pragma once

#include "engine/pipeline.h"

// The Shuangpin stages between the shared filters and the user's dictionaries. With a Quanpin input
// they find nothing to do.
namespace zavu {

// Keeps the candidates that carry the typed tones best, then puts back `injectedSingles`.
void applyToneFilter(Pipeline& run);
// Puts `dualResults` in front of the working list.
void mergeDualResults(Pipeline& run);

}  // namespace zavu
