#include "base/system.h"

#include <chrono>

#include "base/text.h"

namespace zavu {

std::uint32_t currentDay() {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<std::uint32_t>(today.time_since_epoch().count());
}

std::string environmentValue(const char* name) {
    return pathText(environmentPath(name));
}

// The value is read into room for seven UTF-16 units; a longer one does not fit and counts as
// unset.
char environmentSwitch(const char* name) {
    constexpr std::size_t kMaxUnits = 7;
    const std::string value = environmentValue(name);
    return value.empty() || toWide(value).size() > kMaxUnits ? '\0' : value.front();
}

}  // namespace zavu
