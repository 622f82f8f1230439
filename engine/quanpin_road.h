#pragma once

#include "engine/pipeline.h"

namespace zavu {

// Parses the typed input into `state.parse` and fills the working list from it.
void runQuanpinRoad(Pipeline& run);

}  // namespace zavu
