#include <gtest/gtest.h>

#include "lexicon/shuangpin_decoder.h"
#include "lexicon/shuangpin_scheme.h"

namespace zavu {
namespace {

std::string decoded(std::string_view keys) {
    return join(decodeShuangpin(keys), " ");
}

class Shuangpin : public testing::Test {
protected:
    ~Shuangpin() override {
        setSchemeB(false);
        setSchemeC(false);
        setInitialKeys('a', 'e', 'o');
        setShuangpinFuzzy(false, false, false);
        setCustomFinals(std::array<std::string_view, 26>{});
    }
};

TEST_F(Shuangpin, DecodesSchemeA) {
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"df", "dang"},        {"jj", "jong jiong"}, {"xr", "fiou"},     {"fr", "fiou"},
        {"xc", "fiuan fiuan"}, {"ag", "ang"},        {"io", "iue"},      {"ai", "ai"},
        {"uo", "uo"},          {"iv", "iu"},         {"zs", "zhua zie"}, {"m;", "ming"},
        {"zhf", "zhang"},      {"zh", "zh"},         {"dfb", "dangb"}};
    for (const auto& [keys, readings] : kCases) EXPECT_EQ(decoded(keys), readings) << keys;
}

TEST_F(Shuangpin, FuzzyTwinsPutTheRetroflexFirst) {
    setShuangpinFuzzy(true, false, false);
    EXPECT_EQ(decoded("zf"), "zhang zang");
    EXPECT_EQ(decoded("zhf"), "zhang zang");
    EXPECT_EQ(decoded("sf"), "sang");
}

TEST_F(Shuangpin, SchemeBMarksZeroInitialsWithH) {
    setSchemeB(true);
    EXPECT_EQ(expandSchemeBPair("fh"), "ang");
    EXPECT_EQ(expandSchemeBPair("rh"), "er");
    EXPECT_EQ(expandSchemeBPair("ag"), "zhg");
    EXPECT_EQ(finalsLabelForKey('h'), "");
    EXPECT_EQ(finalsLabelForKey('R'), "iou er");
}

TEST_F(Shuangpin, SchemeCHasAGuideKeyAndRealYAndW) {
    setSchemeC(true);
    setInitialKeys('V', '3', 0);
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"od", "ai"},  {"yi", "i"},   {"yp", "ip"}, {"wu", "u"},
        {"vj", "zhj"}, {"ej", "chj"}, {"uj", "uj"}};
    for (const auto& [pair, expanded] : kCases) EXPECT_EQ(expandSchemeCPair(pair), expanded);
}

TEST_F(Shuangpin, CustomFinalsReplaceTheKeysOwn) {
    std::array<std::string_view, 26> finals{};
    finals['c' - 'a'] = "  ua   üe ";
    setCustomFinals(finals);
    EXPECT_EQ(decoded("lc"), "lua liue");
    EXPECT_EQ(decoded("ld"), "lai");
}

}  // namespace
}  // namespace zavu
