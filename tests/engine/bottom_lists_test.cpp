/*
 * Checks which rows the bottom panel offers below the candidates, and in what order, for Quanpin
 * and three Shuangpin schemes. The fixture loads a small word list, and rowsFor types keys and
 * joins the resulting rows, so a test is mostly a table of keys and expected rows. Words added by
 * a test join the fixture's list or the user's own dictionary. The last test drives a BottomPanel
 * directly, without the engine.
 */
#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

class BottomLists : public EngineTest {
protected:
    BottomLists() {
        // Stored codes write the typed x as f before i: fi1 is xi and fiang3 is xiang, while fang1
        // stays fang. So the key f must find 方法 without 想法, and x the reverse.
        loadWords(R"(
            中       zhong1                 90
            西       fi1                    90
            中国     zhong1-guo2            200
            总共     zong3-gong4            60
            中国人   zhong1-guo2-ren2       100
            中国人民 zhong1-guo2-ren2-min2  120
            这个人   zhe4-ge4-ren2          110
            西安市   fi1-an1-shi4           50
            方法     fang1-fa3              80
            想法     fiang3-fa3             70
            日期     ri4-qi1                70
            热情地   re4-qing2-de           40
        )");
    }

    // Gives an empty string when the panel has no rows, which is how the tests express "nothing
    // offered".
    std::string rowsFor(std::string_view keys) {
        type(keys);
        return join(state.panel.bottomItems, " ");
    }

    void expectRows(std::initializer_list<Case> cases) {
        for (const auto& [keys, expected] : cases) EXPECT_EQ(rowsFor(keys), expected) << keys;
    }
};

TEST_F(BottomLists, QuanpinListsLongerWordsByFrequency) {
    // Complete syllables list words with more syllables, so "zhongguo" omits 中国 itself, while the
    // unfinished "zhongg" includes it. "zongguo" finds zh words because z and zh match each other.
    // In "zhongx" the x is the third-tone key, which leaves 总共 with its zong3.
    expectRows({{"zhongguo", "中国人民 中国人"},
                {"zongguo", "中国人民 中国人"},
                {"zg", "中国人民 这个人 中国人"},
                {"zhongg", "中国 中国人民 中国人"},
                {"zhongx", "总共"},
                {"xian", "西安市"},
                {"f", "方法"},
                {"x", "想法 西安市"}});
    type("zhongguo");
    EXPECT_EQ(state.panel.bottomMode, BottomPanelMode::BottomLongWords);
    EXPECT_EQ(state.list.bottomListPinyin.front(), "zhong1guo2ren2min2");
}

TEST_F(BottomLists, ShuangpinListsAbbreviationsOrElseLongerWords) {
    useShuangpin(ShuangpinScheme::A);
    // Two keys that make no syllable, as in "zg", are initials and give two-syllable words.
    // "zhjgo" spells zhong and guo in full, so longer words follow instead; schemes B and C write
    // the same zhong as "aj" and "vj".
    expectRows(
        {{"zg", "中国 总共"}, {"zgrm", "中国人民"}, {"zhjgo", "中国人民 中国人"}, {"zjx", "总共"}});
    useShuangpin(ShuangpinScheme::B);
    expectRows({{"zg", "中国 总共"}, {"ajgo", "中国人民 中国人"}});
    useShuangpin(ShuangpinScheme::C);
    g_config.tone_enabled = false;
    expectRows({{"xf", "想法"}, {"ff", "方法"}, {"vjgo", "中国人民 中国人"}});
}

TEST_F(BottomLists, APendingZhChOrShKeyBeginsTheNextSyllable) {
    loadWords(R"(
        中国政府 zhong1-guo2-zheng4-fu3 100
        中国爱好 zhong1-guo2-ai4-hao3   90
        中国城市 zhong1-guo2-cheng2-shi4 80
    )");
    useShuangpin(ShuangpinScheme::B);
    // In scheme B a trailing a stands for zh and e for ch. 中国爱好, whose third syllable truly starts
    // with a, must therefore stay out.
    expectRows({{"ajgoa", "中国政府"}, {"ajgoe", "中国城市"}});
    useShuangpin(ShuangpinScheme::C);
    expectRows({{"vjgoi", "中国城市"}});
}

TEST_F(BottomLists, APhraseMadeByRuleComposesButIsNotOfferedAmongWords) {
    loadWords(R"(
        我       uo3                  200
        日期     ri4-qi1              70
        日期我   ri4-qi1-uo3          300  -  1  rule
        日期表   ri4-qi1-biao3        20
        一点     i1-dian3             200
        一点元   i1-dian3-iuan2       150  -  1  rule
        一点钟   i1-dian3-zhong1      100
        一点也   i1-dian3-ie3         90   -  1  rule
        一点用   i1-dian3-iong4       60
    )");
    // Words marked "rule" still come up when typed in full, but the rows leave them out whatever
    // their frequency: 日期我 has 300 and yields to 日期表 with 20.
    expectFirst({{"riqiwo", "日期我"}, {"yidianyuan", "一点元"}});
    expectRows({{"riqi", "日期表"}, {"yidian", "一点钟 一点用"}, {"yd", "一点钟 一点用"}});
    EXPECT_EQ(shownFor("ydy"), "一点用 一点");
    useShuangpin(ShuangpinScheme::A);
    expectRows({{"riqi", "日期表"}});
}

TEST_F(BottomLists, TheUsersOwnWordsComeFirstInQuanpinAndLastInShuangpin) {
    state.dicts.userCreated.learn("zhong1guo2cha2", "中国茶", 40);
    // 中国茶 leads in spite of its weight of 40 against 120. The y of "zhongguoy" is the fourth-tone
    // key, and since guo is stored with tone 2 in these words, no row remains.
    expectRows({{"zhongguo", "中国茶 中国人民 中国人"}, {"zhongguoy", ""}});
    useShuangpin(ShuangpinScheme::A);
    expectRows({{"zhjgo", "中国人民 中国人 中国茶"}, {"zgc", "中国茶"}});
}

TEST_F(BottomLists, EveryReadingOfEverySyllableIsTried) {
    // Eight syllables that each read si or shi spell 256 beginnings.
    state.dicts.userCreated.learn("si4si4shi2shi4si4shi2shi2si4shi4", "四四十是四十十四是", 40);
    useShuangpin(ShuangpinScheme::A);
    expectRows({{"sisisisisisisisi", "四四十是四十十四是"}});

    // Syllables with a fuzzy twin each spell 2^24 beginnings, of which no word has one.
    std::string keys;
    for (int i = 0; i < 24; ++i) keys += "zi";
    // This word matches the first eight of the 24 syllables, so the search has something to follow
    // before it runs out. Trying 2^24 beginnings one at a time would make the test crawl.
    state.dicts.userCreated.learn("zi4zi4zi4zi4zi4zi4zi4zi4", "字字字字字字字字", 40);
    for (const bool shuangpin : {false, true}) {
        g_config.mode = shuangpin ? InputMode::Shuangpin : InputMode::Quanpin;
        EXPECT_EQ(rowsFor(keys), "") << shuangpin;
    }
}

TEST_F(BottomLists, AHiddenPanelHoldsNoRows) {
    g_config.long_words = g_config.shuangpin_long_words = 0;
    EXPECT_EQ(rowsFor("zhongguo"), "");
    useShuangpin(ShuangpinScheme::A);
    EXPECT_EQ(rowsFor("rq"), "");
    // Pinning the panel brings rows back although both row counts are still zero. The forced-off
    // flag below wins over the pin.
    g_config.vpanel_pin = 1;
    EXPECT_NE(rowsFor("zhjgo"), "");

    state.list.vpanelForcedOff = true;
    updateCandidates(state);
    EXPECT_FALSE(state.panel.hasBottomItems());
}

TEST_F(BottomLists, DatesComeBeforeWordsAndAreNotLearned) {
    for (const bool shuangpin : {false, true}) {
        if (shuangpin) useShuangpin(ShuangpinScheme::A);
        // Clears the mode left by the previous round, which could otherwise satisfy the check
        // after typing.
        state.panel.setBottomMode(BottomPanelMode::BottomNone);
        type("rq");
        EXPECT_NE(state.panel.bottomMode, BottomPanelMode::BottomNone);
        EXPECT_THAT(state.panel.bottomItems.front(), testing::EndsWith("日"));
        // The pinyin list runs parallel to the rows, and a date's place in it is empty, so there
        // is no reading to learn.
        EXPECT_EQ(state.list.bottomListPinyin.front(), "");
        EXPECT_EQ(state.panel.bottomItems.back(), "热情地");
    }
}

TEST(BottomPanelRows, RowsBeyondTheLimitWaitAndNoRowOutlivesThePanel) {
    BottomPanel panel;
    panel.setBottomItems(std::vector<std::string>(30, "词"));
    EXPECT_EQ(panel.bottomItems.size(), 27u);
    // The panel holds 27 rows at first, and the remaining three join only on expansion.
    panel.expandBottomOverflow();
    EXPECT_EQ(panel.bottomItems.size(), 30u);

    panel.setBottomPairs(std::vector<AnnotatedText>{{"苹果", "apple"}});
    panel.setBottomMode(BottomPanelMode::BottomNone);
    EXPECT_FALSE(panel.hasBottomItems());
}

}  // namespace
}  // namespace zavu
