#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text.h"

namespace zavu {

// With an underscore for every EN SPACE.
inline std::string visibleBlanks(std::string_view text) {
    std::wstring units = toWide(text);
    std::ranges::replace(units, L'\u2002', L'_');
    return toUtf8(units);
}

}  // namespace zavu
