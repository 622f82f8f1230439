#pragma once

#include "engine/pipeline.h"

namespace zavu {

// For one syllable typed without a tone: rearranges the first page to offer a character of each
// tone, and sets `defaultSelection`.
void arrangeByTone(Pipeline& run);

}  // namespace zavu
