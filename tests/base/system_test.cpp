/*
 * Sets one environment variable to a series of values and checks which character environmentSwitch
 * makes of them, with '\0' standing for no switch.
 */
#include "base/system.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/text.h"

namespace zavu {
namespace {

void setVariable(const char* name, std::string_view value) {
#ifdef _WIN32
    _wputenv_s(toWide(name).c_str(), toWide(value).c_str());
#else
    setenv(name, std::string(value).c_str(), 1);
#endif
}

TEST(System, ASwitchIsTheFirstCharacterOfAValueThatFitsSevenUnits) {
    constexpr const char* kName = "ZAVU_SWITCH_UNDER_TEST";
    // Length counts in UTF-16 units, not bytes: "1中文字符六七" is 19 bytes of UTF-8 but seven units and
    // fits, and one more character makes eight.
    constexpr std::pair<std::string_view, char> kCases[] = {
        {"", '\0'},  {"0", '0'},    {"0000000", '0'},       {"00000000", '\0'},
        {"10", '1'}, {"true", 't'}, {"1中文字符六七", '1'}, {"1中文字符六七八", '\0'},
    };
    for (const auto& [value, expected] : kCases) {
        setVariable(kName, value);
        EXPECT_EQ(environmentSwitch(kName), expected) << value;
    }
}

}  // namespace
}  // namespace zavu
