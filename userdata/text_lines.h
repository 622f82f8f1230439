#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/text.h"

// What the readers of the line-based user files share.
namespace zavu {

// Takes the text before the first separator off the front of `rest`, and the separator with it.
constexpr std::string_view takeField(std::string_view& rest, char separator) {
    const std::string_view field = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(field.size() + 1, rest.size()));
    return field;
}

// One or more digits and nothing else.
constexpr bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isAsciiDigit);
}

constexpr bool isValidIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace zavu
