#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

constexpr std::string_view kWords = R"(
    你      ni3               200  r
    泥      ni2               100  n
    泥      ni2d              100  n   d
    好      hao3              200  a
    好      hao3a             200  a   a
    号      hao4              100  n
    啊      a                 150  u
    我      uo3               250  r
    五      u3                100  m
    的      de                280  u
    先      fian1             150  d
    西      fi1               100  f
    发      fa1               120  v
    字      zi4               100  n
    只      zhi3              150  d
    花      hua1              100  n
    花儿    hua1r             90   n   r
    仍      reng2e            100  d   e
    天      tian1             100  n
    中      zhong1            100  f
    他      ta1               200  r
    很      hen3              200  d
    高      gao1              100  a
    来      lai2              200  v
    女      niu3              100  n
    你好    ni3-hao3          200  l
    拟好    ni3-hao4          100  v
    泥号    ni2-hao4          150  n   2
    逆耗    ni4-hao4          250  n   3
    西安    fi1-an1           120  ns
    可能    ke3-neng2         200  v
    方案    fang1-an4         150  n
    反感    fan3-gan3         100  v
    天鹅    tian1-e2          100  n
    人格    ren2-ge2          100  n
    杂志    za2-zhi4          100  n
    一点儿  i4-dian3r         100  m
    我们    uo3-men           250  r
    我在    uo3-zai4          100  l
    流动    liou2-dong4       100  v
    绿豆    liu4-dou4         100  n
    小米    fiao3-mi3         100  n
    发明    fa1-ming2         120  v
    女孩    niu3-hai2         100  n
    中国    zhong1-guo2       200  ns
    这个    zhe4-ge           250  r
    大学    da4-fiue2         200  n
    大学生  da4-fiue2-sheng1  100  n
    中国人  zhong1-guo2-ren2  100  n
    第二    di4-er4           200  m
    蝶儿    die2r             50   n   r
    金海    jin1-hai3         50   ns
    去年    qiu4-nian2        150  t
    专业    zhuan1-ie4        300  n
    钻      zuan1             100  v
    商业    shang1-ie4        300  n
    桑叶    sang1-ie4         50   n
    掌握    zhang3-uo4        300  v
    事业    shi4-ie4          300  n
    视野    shi4-ie3          200  n
    公司    gong1-si1         300  n
    公式    gong1-shi4        100  n
    丈夫    zhang4-fu         200  n
    张      zhang1            200  q
    复苏    fu4-su1           300  v
    法庭    fa3-ting2         200  n
    听说    ting1-shuo1       300  v
)";

class QuanpinTest : public EngineTest {
protected:
    QuanpinTest() { loadWords(kWords); }
};

TEST_F(QuanpinTest, OffersWholeWordsThenTheCharactersOfTheFirstSyllable) {
    expectLists({
        {"ni", "你 泥"},
        {"nihao", "你好 拟好 泥号 你 泥"},  // By class before score, and never class 3.
        {"zhongguoren", "中国人 中国 中"},
        {"nvhai", "女孩 女"},
    });
}

TEST_F(QuanpinTest, TypedTonesNarrowTheList) {
    expectLists({{"niw", "泥"}, {"haoy", "号"}});
    expectFirst({{"nixhaoy", "拟好 你"}, {"nihaoy", "拟好 泥号"}});

    g_config.tone_enabled = false;
    expectFirst({{"xivan", "西安"}});
}

TEST_F(QuanpinTest, ASuffixLetterPicksMarkedWordsOrBeginsTheNextSyllable) {
    expectLists({{"nid", "泥"}, {"haoa", "好"}, {"huar", "花儿"}});
    expectFirst({
        {"nih", "你好 拟好"},
        {"tiane", "天鹅"},
        {"renge", "人格 仍"},
        {"dier", "第二 蝶儿"},
        {"yidianr", "一点儿"},
    });
}

TEST_F(QuanpinTest, AnRThatMakesNoErhuaBeginsTheNextSyllable) {
    expectLists({{"zhongguor", "中国人 中国"}, {"nihaor", "你好 拟好"}, {"womenr", "我们"}});
}

TEST_F(QuanpinTest, FindsTheWordsOfEveryCut) {
    expectFirst({
        {"xian", "先 西安"},
        {"xi'an", "西安"},
        {"XiAn", "西安"},
        {"keneng", "可能"},
        {"fangan", "方案 反感"},
    });
    expectLists({{"fan'gan", "反感"}});
    // A v after n is the first tone, unless only nv makes a word with what follows.
    expectFirst({{"zhegenvhai", "这个女孩"}, {"jinvhai", "金海"}});

    g_config.sylsep = false;
    expectLists({{"xian", "先"}, {"fangan", "方案"}});
}

TEST_F(QuanpinTest, AToneAfterYeOrWoStaysWithItsSyllable) {
    expectFirst(
        {{"shiye", "事业 视野"}, {"shiyex", "视野"}, {"shiyyex", "视野"}, {"shiye3", "视野"}});
}

// Typed flat, ye and wo begin a syllable and do not hide the twin of the one before them.
TEST_F(QuanpinTest, TypedFlatTheSyllableBeforeYeOrWoFindsItsTwin) {
    expectFirst({{"zuanye", "专业"}, {"sangye", "商业 桑叶"}, {"zangwo", "掌握"}});
    expectFirst({{"shangye", "商业"}});

    g_config.fuzzy_all = false;
    expectFirst({{"sangye", "桑叶"}});
}

TEST_F(QuanpinTest, WordsGoOnIntoTheSyllableBeingTyped) {
    expectFirst({{"womengongs", "我们公司 我们"}, {"womengongvs", "我们公司 我们"}});
    expectLists({{"womengongxs", "我们 我"}});  // No word of gong3 goes on.
    // Not into a word that breaks one typed in full, nor one that takes ti and n for ting.
    expectFirst({{"zhangfus", "丈夫"}, {"fatin", "法庭"}});
}

TEST_F(QuanpinTest, FuzzyInitialsWidenOnlyWhileTheirPairIsOn) {
    expectLists({{"zi", "字 只"}, {"zhix", "只"}, {"zhazi", "杂志"}});
    expectFirst({{"zongguoren", "中国人"}, {"zongg", "中国"}});

    g_config.z_zh = false;
    expectLists({{"zi", "字"}});
    EXPECT_EQ(type("zhazi"), UpdateOutcome::NoMatch);
}

TEST_F(QuanpinTest, UnfinishedInputIsRespelledLikeWholeSyllables) {
    expectLists({{"w", "我 五"}, {"x", "先 西"}, {"f", "发"}});
    expectLists({{"liud", "流动"}, {"xiaom", "小米"}});
    expectFirst({{"woz", "我在"}, {"wom", "我们"}, {"daxues", "大学生 大学"}});
}

TEST_F(QuanpinTest, InitialsStandForWords) {
    expectLists({
        {"zg", "这个 中国"},
        {"zgr", "中国人 这个 中国"},
        {"zhongg", "中国"},
        {"xm", "小米"},
        {"fm", "发明"},
        {"nh", "你好 拟好 女孩"},  // Only classes 0 and 1.
    });
}

TEST_F(QuanpinTest, ComposesWhatNoWordCovers) {
    expectFirst({
        {"wode", "我的 我"},
        {"womende", "我们的 我们 我"},
        {"wokeneng", "我可能"},
        {"tahengao", "他很高"},
        {"takenenglaizhongguo", "他可能来中国"},
        {"tianhuatianhuazhongguodaxuequnianlaizhongguo", "天花天花中国大学去年来中国"},
    });
    EXPECT_TRUE(state.list.cands.front().composed);
    EXPECT_EQ(shownFor("zhongguo"), "中国 中");
    EXPECT_FALSE(state.list.cands.front().composed);
}

TEST_F(QuanpinTest, CreatedWordsComeFirstAndReplaceTheComposition) {
    user_dict& created = state.dicts.userCreated;
    created.learn("uo3de", "沃德", kUserWordBaseFrequency);
    created.learn("ni3hao4", "拟好", 200);
    created.learn("zhang1gang1", "张刚", kUserWordBaseFrequency);
    expectLists({
        {"wode", "沃德 我"},
        {"nihao", "拟好 你好 泥号 你 泥"},
        {"zg", "张刚 这个 中国"},
    });

    for (const char* word : {"一", "二", "三", "四", "五", "六"}) created.learn("ba1ba1", word, 1);
    type("baba");
    EXPECT_EQ(state.list.cands.size(), 5);
}

TEST_F(QuanpinTest, TheVKeyCalculatesOnlyWithADigit) {
    expectLists({{"v12+30", "42 12+30=42"}, {"v5*0", "0 5*0=0"}});
    EXPECT_EQ(type("v"), UpdateOutcome::NewList);
    EXPECT_EQ(state.list.cands.size(), 1);
}

}  // namespace
}  // namespace zavu
