#pragma once

#include <array>
#include <string_view>

#include "userdata/config.h"

namespace zavu {

// The key assignments that a Config stands for. The texts are views into that Config; an empty one
// leaves the key its built-in finals.
struct ShuangpinKeyTable {
    std::array<std::string_view, 26> finals;
    std::string_view semiFinals;
    char zhKeyB = 0;
    char chKeyB = 0;
    char shKeyB = 0;
    bool useHB = false;
    char zhKeyC = 0;
    char chKeyC = 0;
    char shKeyC = 0;
    char guideKeyC = 0;
    bool useHC = false;
};

ShuangpinKeyTable buildShuangpinKeyTable(const Config& config);

// Hands the scheme, its keys and the fuzzy pairs to the process-wide Shuangpin decoder.
void applyDecoderSettings(const Config& config);

}  // namespace zavu
