#include <random>

#include "engine/pinyin_keys.h"
#include "engine/shuangpin/readings.h"
#include "lexicon/shuangpin_scheme.h"
#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

constexpr std::string_view kWords = R"(
    你 ni3 100 r
    泥 ni2 50 n
    好 hao3 100 a
    号 hao4 60 n
    好 hao3a 40 a a
    号 hao4s 30 n s
    中 zhong1 90
    总 zong3 70
    国 guo2 90 n
    人 ren2 95 n
    花 hua1 70 n
    花儿 hua1r 40 n r
    笔 bi3 60 n
    北 bei3 70
    京 jing1 50
    西 fi1 70
    一 i1 120
    啊 a1 60
    老 lao3 70 a
    师 shi1 60 n
    四 si4 65
    无 u2 80
    皮儿 pi2r 30 n r
    你好 ni3-hao3 90
    拟好 ni3-hao4 20
    好啊 hao3-a1 50
    中国 zhong1-guo2 120 ns
    北京 bei3-jing1 110 ns
    老师 lao3-shi1 100 n
    学习 fiue2-fi2 100 v
    中国人 zhong1-guo2-ren2 80 n
    中国人民银行 zhong1-guo2-ren2-min2-in2-hang2 40 nt
    三生石上坐思索 san1-sheng1-shi2-shang4-zuo4-si1-suo3 10
)";

class ShuangpinRoadTest : public EngineTest {
protected:
    ShuangpinRoadTest() {
        useShuangpin(ShuangpinScheme::A);
        loadWords(kWords);
    }
};

TEST_F(ShuangpinRoadTest, WordsComeBeforeTheCharactersOfTheFirstSyllable) {
    expectLists({{"hp", "好 号"},
                 {"i", "一"},
                 {"nihp", "你好 拟好 你 泥"},
                 {"zhjgorn", "中国人 中国 中 总"},
                 {"zhjg", "中国 中 总"}});
}

TEST_F(ShuangpinRoadTest, AFirstConsonantOffersTheCharactersThatBeginWithIt) {
    expectLists({{"n", "你 泥"}, {"z", "中 总"}, {"x", "西"}, {"w", "无"}, {"sh", "四 师"}});
    loadWords("不 b 90\n 北 bei3 100");
    expectLists({{"b", "不"}});
}

TEST_F(ShuangpinRoadTest, ATypedErhuaStaysAheadOfTheToneArrangement) {
    loadWords("妈 ma 90 n 0\n 马 ma 80 n 0\n 马儿 ma3r 40 n r");
    expectFirst({{"mar", "马儿"}});
}

TEST_F(ShuangpinRoadTest, EachSchemeSpellsItsOwnWay) {
    expectFirst({{"xwfi", "学习"}, {"lpshi", "老师"}});
    useShuangpin(ShuangpinScheme::B);
    expectFirst({{"ajgo", "中国"}, {"lpoi", "老师"}, {"o", "四 师"}});
    useShuangpin(ShuangpinScheme::C);
    expectFirst({{"vjgo", "中国"}, {"xwxi", "学习"}, {"lpu", "老师"}, {"lpui", "老师"}});
}

// The readings of keys are kept from one update to the next, but only while the settings stay.
TEST(DecodedReadings, AreDecodedAnewAfterTheDecodersSettingsChange) {
    const auto decoded = [](std::string_view keys) { return join(decodedReadings(keys), " "); };
    setSchemeB(false);
    setSchemeC(false);
    setShuangpinFuzzy(false, false, false);
    EXPECT_EQ(decoded("lc"), "luan");
    std::array<std::string_view, 26> finals{};
    finals['c' - 'a'] = "ua";
    setCustomFinals(finals);
    EXPECT_EQ(decoded("lc"), "lua");
    setCustomFinals(std::array<std::string_view, 26>{});
    EXPECT_EQ(decoded("lc"), "luan");
    EXPECT_EQ(decoded("zf"), "zang");
    setShuangpinFuzzy(true, false, false);
    EXPECT_EQ(decoded("zf"), "zhang zang");
    setShuangpinFuzzy(false, false, false);
    EXPECT_EQ(decoded("zf"), "zang");
}

TEST_F(ShuangpinRoadTest, TonesKeepOnlyWhatCarriesThem) {
    expectLists(
        {{"hpy", "号"}, {"hpv", ""}, {"bx", "笔"}, {"nihpy", "拟好 你 泥"}, {"niwhpx", "泥好 泥"}});
}

TEST_F(ShuangpinRoadTest, SuffixLettersNarrowTheCharacters) {
    expectLists(
        {{"hpf", "好"}, {"hps", "号"}, {"hpa", "好啊 好"}, {"hsr", "花儿 花"}, {"pr", "皮儿"}});
}

TEST_F(ShuangpinRoadTest, FuzzyInitialsFollowTheirSwitches) {
    expectFirst({{"zjgo", "中国"}});
    g_config.z_zh = false;
    expectLists({{"zj", "总"}, {"zhj", "中"}});
}

TEST_F(ShuangpinRoadTest, ALoneInitialStandsForAnyOfItsSyllables) {
    expectFirst({{"bjh", "北京"}, {"b'j'", "北京"}});
}

TEST_F(ShuangpinRoadTest, FindsAWordAmongMoreReadingsThanAreSearched) {
    expectFirst({{"smsgsisfzosiso", "三生石上坐思索"}});
    EXPECT_FALSE(state.list.cands.front().composed);
}

TEST_F(ShuangpinRoadTest, OffersTheBeginningOfALongerWord) {
    expectFirst({{"zhjgornml", "中国人民 中国人 中国"}});
}

TEST_F(ShuangpinRoadTest, ComposesASentence) {
    expectFirst({{"bbjhlpshinihp", "北京老师你好"}});
    EXPECT_THAT(shown(), testing::HasSubstr(" 北京 "));
}

TEST_F(ShuangpinRoadTest, PairsWordsWhoseClassesGoTogether) {
    loadWords(R"(
        三 san1 60 m
        散 san4 90 v
        本 ben3 85 q
        笨 ben4 80 a
        在 zai4 50 p
        再 zai4 90 d
        北京 bei3-jing1 100 ns
        忘 uang4 90 v
        王 uang2 60 r1
        老师 lao3-shi1 100 nc
        咕 gu1 10
        噜 lu1 10)");
    expectFirst({{"smbn", "三本"}, {"zdbbjh", "在北京"}, {"uflpshi", "王老师"}, {"gulu", "咕"}});
}

TEST_F(ShuangpinRoadTest, SchemeCWithoutTonesReadsAToneKeyAsAnInitial) {
    useShuangpin(ShuangpinScheme::C);
    g_config.tone_enabled = false;
    expectLists({{"xwx", "学习"}});
}

TEST_F(ShuangpinRoadTest, TheVKeyCalculatesAlsoWhenTypedWithShift) {
    expectFirst({{"v3+4", "7"}});
    startOver(state);
    handleShiftedLetter(state, 'V');
    state.input.m_pinyinBuf += "3+4";
    updateCandidates(state);
    EXPECT_EQ(shown(1), "7");
}

TEST_F(ShuangpinRoadTest, SurvivesAnyKeys) {
    constexpr std::string_view kKeys = "abcdefghijklmnopqrstuvwxyzzcshhaeorxyV;'";
    state.dicts.userCreated.learn("zhong1hao3", "中好", kUserWordBaseFrequency);
    std::mt19937 random(2);
    for (int round = 0; round < 100; ++round) {
        if (round == 90) state.dicts.mainDict.unload();
        g_config.tone_enabled = round % 4 != 0;
        useShuangpin(
            std::array{ShuangpinScheme::A, ShuangpinScheme::B, ShuangpinScheme::C}[round % 3]);
        std::string keys(1 + random() % (round % 25 == 0 ? 120 : 8), ' ');
        for (char& key : keys) key = kKeys[random() % kKeys.size()];
        type(keys);
        for (const MatchResult& candidate : state.list.cands) {
            ASSERT_LT(candidate.entry, std::ssize(dict().entries())) << keys;
        }
    }
}

}  // namespace
}  // namespace zavu
