#pragma once

#include "engine/pipeline.h"

namespace zavu {

// Puts the working list into the order that the user sees, each dictionary text once.
void applyFinalOrder(Pipeline& run);
// Shuangpin: seven syllables are all that an entry stores, and do not type a longer word.
void sevenSylFilter(Pipeline& run);
// Quanpin: brings 西安 onto the first page of xian.
void pinAlternativeSegmentations(Pipeline& run);

}  // namespace zavu
