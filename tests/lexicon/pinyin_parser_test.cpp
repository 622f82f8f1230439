#include "lexicon/pinyin_parser.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace zavu {
namespace {

constexpr ParseSwitches kUsual = {.tone = true, .pos = true, .stroke = true};

// The syllables with their tones, then +suffix and ?remainder.
std::string describe(const ParsedInput& parsed) {
    std::vector<std::string> parts = parsed.typedSyllables;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parsed.syllableTones[i] > 0) parts[i] += std::to_string(parsed.syllableTones[i]);
    }
    if (parsed.suffixLetter) parts.push_back({'+', parsed.suffixLetter});
    if (!parsed.remainder.empty()) parts.push_back("?" + parsed.remainder);
    return join(parts, " ");
}

TEST(PinyinParser, CutsTonesAndSuffixLetters) {
    const struct {
        const char* input;
        ParseSwitches switches;
        const char* expected;
    } cases[] = {
        {"'-/", kUsual, ""},
        {"xian", kUsual, "xian"},
        {"Xi'an", kUsual, "xi an"},
        {"XiAn", kUsual, "xi an"},
        {"nixhaox", kUsual, "ni3 hao3"},
        {"xivan", kUsual, "xi1 an"},
        {"haowan", kUsual, "hao wan"},
        {"hao3a", kUsual, "hao3 +a"},
        {"haoa3", kUsual, "hao3 +a"},
        {"haoxf", kUsual, "hao3 +a"},
        {"haoz", kUsual, "hao +z"},
        {"haoxy", kUsual, "hao3"},
        {"huar", kUsual, "hua +r"},
        {"huar", {}, "hua ?r"},
        {"xianvgai", {}, "xian gai"},
        {"zuang", {.fuzzy = true}, "zuang"},
        {"zuang", {}, "zu ang"},
        {"nanguo", kUsual, "nan guo"},
        {"qunianxiaoguohaotianlian'ai", kUsual, "qu nian xiao guo hao tian lian ai"},
        {"fangon", kUsual, "fan ?gon"},
        {"womengongs", kUsual, "wo men gong ?s"},
        {"womengongvs", kUsual, "wo men gong1 ?s"},
        {"fiu", {.medial = true}, "fiu"},
        {"fiu", {}, "?fiu"},
        {"nvhai", kUsual, "nv hai"},
    };
    for (const auto& [input, switches, expected] : cases) {
        EXPECT_EQ(describe(parsePinyinInput(input, switches)), expected) << input;
    }
}

// The y of ye and the w of wo begin a syllable, and are no tone keys before a suffix letter; a
// syllable read with its tone keeps its letters.
TEST(PinyinParser, TakesNoToneOrSuffixLetterOutOfASyllable) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"shiyyex", "shi4 ye3"}, {"shiyex", "shi ye3"}, {"shiye3", "shi ye3"},
        {"shiye", "shi ye"},     {"haoyax", "hao ya3"}, {"xiayex", "xia ye3"},
        {"zuanye", "zuan ye"},   {"zangwo", "zang wo"}, {"zenya", "zen ya"},
        {"hao3ax", "hao3 a3"},   {"haoyk", "hao4 +e"},  {"hao33k", "hao3 +e"},
    };
    for (const ParseSwitches& switches :
         {kUsual, ParseSwitches{.tone = true, .pos = true, .fuzzy = true}}) {
        for (const auto& [input, expected] : cases) {
            EXPECT_EQ(describe(parsePinyinInput(input, switches)), expected) << input;
        }
    }
}

// Where the longest syllable takes the n or g that begins the next one, as meng does in men gong, a
// tone key further on still finds its syllable.
TEST(PinyinParser, FindsTonesAfterSyllablesThatEndInNOrNg) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"womengongvsiv", "wo men gong1 si1"},       {"womengongsiv", "wo men gong si1"},
        {"womengongvsi", "wo men gong1 si"},         {"nimengongzuoy", "ni men gong zuo4"},
        {"tavmengongvzuoy", "ta1 men gong1 zuo4"},   {"wanshangongzuoy", "wan shan gong zuo4"},
        {"renwmingongan", "ren2 min gong an"},       {"renminwgongan", "ren min2 gong an"},
        {"renmingongvan", "ren min gong1 an"},       {"renmingonganv", "ren min gong an1"},
        {"renwminwgongvanv", "ren2 min2 gong1 an1"}, {"ren2min2gong1an1", "ren2 min2 gong1 an1"},
        {"fangongxzuoy", "fan gong3 zuo4"},
    };
    for (const ParseSwitches& switches : {kUsual, ParseSwitches{.tone = true, .medial = true}}) {
        for (const auto& [input, expected] : cases) {
            EXPECT_EQ(describe(parsePinyinInput(input, switches)), expected) << input;
        }
    }
}

TEST(PinyinParser, OffersOtherReadings) {
    const ParsedInput xian = parsePinyinInput("xian", {.sylsep = true});
    EXPECT_EQ(xian.segmentations, (std::vector<std::vector<std::string>>{{"fi", "an"}}));
    EXPECT_EQ(parsePinyinInput("hao3a", kUsual).altReadingText, "haoa");
    EXPECT_FALSE(parsePinyinInput("haoa3", kUsual).hasAltReading());
}

TEST(PinyinParser, ALongInputWithoutACompleteCutIsNotSearchedForever) {
    std::string input;
    for (int i = 0; i < 60; ++i) input += "xian";
    EXPECT_EQ(parsePinyinInput(input, {.sylsep = true}).segmentations.size(), 8u);

    const ParsedInput parsed = parsePinyinInput(input + "q", {.sylsep = true});
    EXPECT_EQ(parsed.typedSyllables.size(), 60u);
    EXPECT_EQ(parsed.remainder, "q");
}

}  // namespace
}  // namespace zavu
