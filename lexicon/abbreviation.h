#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavu {

// The spellings that a string of initials may stand for, at most 256: zg gives zg, zgu, zug, zugu.
std::vector<std::string> expandAbbreviation(std::string_view text);

}  // namespace zavu
