#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/pipeline.h"

namespace zavu {

// The texts for a date (2024.10.1), one operation (3+4) or a number to be spelled out. What could
// only be answered wrongly comes back as typed. The expression must hold a digit.
std::vector<std::string> evaluateVKeyExpression(std::string_view expression);

// When the input is the V key and an expression with a digit: adds its texts as special candidates.
bool addVKeyResults(Pipeline& run);

}  // namespace zavu
