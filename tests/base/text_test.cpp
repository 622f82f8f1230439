#include "base/text.h"

#include <gtest/gtest.h>

namespace zavu {
namespace {

TEST(Text, ConvertsBetweenUtf8AndUtf16) {
    const std::wstring wide = {L'a', 0xFC, 0x4E2D, 0xD83D, 0xDE00};
    EXPECT_EQ(toWide("aü中😀"), wide);
    EXPECT_EQ(toUtf8(wide), "aü中😀");
}

TEST(Text, MalformedInputBecomesTheReplacementCharacter) {
    for (const char* bad : {"\xE4\xB8", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(toUtf8(toWide(std::string(bad) + "a")), "\uFFFDa");
    }
    EXPECT_EQ(toUtf8(std::wstring{0xD83D}), "\uFFFD");
}

TEST(Text, NeverCutsInsideACharacter) {
    EXPECT_EQ(utf8Prefix("a中国", 6), "a中");
    EXPECT_EQ(utf8Characters("a中\xE5"), (std::vector<std::string_view>{"a", "中", "\xE5"}));
}

TEST(Text, NumbersStopAtTheLimitsOfTheirType) {
    EXPECT_EQ(parseInteger<int>(" \t-12.5"), -12);
    EXPECT_EQ(parseInteger<int>("x1"), 0);
    EXPECT_EQ(parseInteger<int>("4294967297"), 2147483647);
    EXPECT_EQ(parseInteger<int>("-99999999999999999999999"), -2147483647 - 1);
    EXPECT_EQ(parseInteger<std::uint32_t>("-1"), 0u);
}

}  // namespace
}  // namespace zavu
