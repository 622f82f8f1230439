#include "base/system.h"

#include <chrono>

namespace zavu {

std::uint32_t currentDay() {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<std::uint32_t>(today.time_since_epoch().count());
}

std::string environmentValue(const char* name) {
    return pathText(environmentPath(name));
}

char environmentSwitch(const char* name) {
    constexpr std::size_t kMaxLength = 7;
    const std::string value = environmentValue(name);
    return value.empty() || value.size() > kMaxLength ? '\0' : value.front();
}

}  // namespace zavu
