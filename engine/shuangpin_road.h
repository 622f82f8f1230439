#pragma once

#include "engine/pipeline.h"

namespace zavu {

// Fills the working list from the Shuangpin syllables, or from the V key or the single pending key
// while there are none, and keeps only what the typed keys can spell.
void runShuangpinRoad(Pipeline& run);

}  // namespace zavu
