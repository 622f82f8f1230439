#include "engine/compose/links.h"
#include "engine/compose/name_phrases.h"
#include "engine/compose/sequence.h"
#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

// Syllables are separated by spaces, and the readings of one by slashes.
std::vector<Readings> positionsOf(std::string_view syllables) {
    std::vector<Readings> positions;
    for (const std::string_view position : splitBySpaces(syllables)) {
        const auto readings = split(position, '/');
        positions.emplace_back(readings.begin(), readings.end());
    }
    return positions;
}

class ComposeMultiTest : public EngineTest {
protected:
    // The words, separated by spaces.
    std::string compose(std::string_view syllables, const std::vector<int>& tones = {}) {
        const auto result = composeMulti(dict(), positionsOf(syllables), tones);
        if (!result) return "";
        score = result->score;
        std::vector<std::string> words;
        for (const ComposeSegment& word : result->own().segments) {
            words.emplace_back(dict().entryAt(word.entry).wordText());
        }
        return join(words, " ");
    }

    float score = 0;
};

TEST_F(ComposeMultiTest, ScoresWordsByLengthAndChargesForEach) {
    loadWords(R"(
        我      uo3               100  x
        大学    da4-fiue2         100  x
        我的    uo3-de            100  x
        女儿    niu3-er2          100  x
        中国人  zhong1-guo2-ren2  100  x
    )");
    const std::pair<std::string_view, float> cases[] = {
        {"zhong guo ren", 100 + 250 - 80},
        {"uo da fiue", 35 + 190 - 160},
        {"uo de niu er", 145 + 220 - 160},
        {"uo uo uo", 3 * 35 - 240 - 80},
    };
    for (const auto& [syllables, expected] : cases) {
        EXPECT_NE(compose(syllables), "");
        EXPECT_FLOAT_EQ(score, expected) << syllables;
    }
    for (const auto syllables : {"da fiue", "uo ba da fiue", "uo uo uo uo uo"}) {
        EXPECT_EQ(compose(syllables), "") << syllables;
    }
}

TEST_F(ComposeMultiTest, TakesOnlyWordsThatFitTheInput) {
    loadWords(R"(
        是    shi4       200  x
        十    shi2       100  x
        事    shi4o      900  x  o
        大学  da4-fiue2  100  x
        方案  fang1-an4  900  x
        反感  fan3-gan3  100  x
        特立尼达和多巴哥  te4-li4-ni2-da2-he2-duo1-ba1-ge1  900  x
        哥    ge1        100  x
    )");
    EXPECT_EQ(compose("shi da fiue"), "是 大学");
    EXPECT_EQ(compose("shi da fiue", {2}), "十 大学");
    EXPECT_EQ(compose("shi da fiue", {0, 1}), "");
    EXPECT_EQ(compose("si/shi fan gan"), "是 反感");
    EXPECT_EQ(compose("te li ni da he duo ba ge"), "");
}

TEST_F(ComposeMultiTest, NeighboursChooseAmongWordsOfOneSound) {
    loadWords(R"(
        的    de           150  u
        得    de           100  u
        地    de           100  u
        河    he2          100  n
        和    he2          200  c
        望    uang4        200  x
        王    uang2        100  r1
        把    ba3          200  x
        吧    ba           100  u
        跑步  pao3-bu4     200  v
        悄悄  qiao1-qiao1  200  d
        老师  lao3-shi1    200  nc
        学生  fiue2-sheng1 200  n
        票量  piao4-liang4 200  x
        漂亮  piao4-liang  200  a
    )");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"lao shi de fiue sheng", "老师 的 学生"},
        {"pao bu de piao liang", "跑步 得 漂亮"},
        {"qiao qiao de pao bu", "悄悄 地 跑步"},
        {"lao shi he fiue sheng", "老师 和 学生"},
        {"lao shi he pao bu", "老师 河 跑步"},
        {"uang lao shi", "王 老师"},
        {"uang fiue sheng", "望 学生"},
        {"pao bu ba", "跑步 吧"},
        {"ba pao bu", "把 跑步"},
    };
    for (const auto& [syllables, words] : cases) EXPECT_EQ(compose(syllables), words);
}

TEST_F(ComposeMultiTest, EvenlyCommonWordsBeatAHigherScore) {
    loadWords(R"(
        研究生  ian2-jiou1-sheng1  200  x
        命      ming4              10   x
        研究    ian2-jiou1         100  x
        生命    sheng1-ming4       100  x
    )");
    EXPECT_EQ(compose("ian jiou sheng ming"), "研究 生命");
}

DictEntry wordOf(std::string_view textAndTag) {
    const auto fields = split(textAndTag, '/');
    return DictEntry::pack({.syllableCodes = Readings(utf8Length(fields[0]), "a"),
                            .text = std::string(fields[0]),
                            .frequency = 100,
                            .posTag = std::string(fields[1])})
        .value();
}

TEST(LinkBonusTest, SumsTheRulesThatHold) {
    struct Row {
        std::string_view previous, word;
        float alone, besideJointWord;
    };
    constexpr Row kRows[] = {
        {"王/r1", "老师/nc", 150, 150}, {"三/m", "个/q", 200, 200},   {"在/p", "北京/ns", 200, 200},
        {"桌子/n", "上/f", 200, 0},     {"美丽/a", "的/u", 200, 200}, {"买/v", "苹果/n", 120, 0},
        {"买/v", "北京/ns", 0, 0},      {"的/u", "家里/s", 200, 200}, {"爱/v", "你们/r", 200, 200},
        {"爱/v", "们/r", 0, 0},         {"我/r", "朋友/n", 200, 0},   {"这/r", "朋友/n", 0, 0},
        {"很/d", "好/a", 200, 200},     {"悄悄/z", "地/u", 200, 200}, {"看/v", "着/u", 150, 0},
        {"看着/v", "窗户/n", 320, 200}, {"好/a", "极/d", 200, 200},   {"好/a", "不/d", 120, 120},
        {"得/u", "快/a", 200, 200},     {"了/u", "三/m", 200, 200},   {"吃/v", "了/u", 100, 100},
        {"好/a", "极了/l", 200, 200},
    };
    const DictEntry joint = wordOf("看着/v");
    for (const Row& row : kRows) {
        const DictEntry previous = wordOf(row.previous);
        const DictEntry word = wordOf(row.word);
        Link link{LinkedWord(previous), LinkedWord(word)};
        EXPECT_EQ(linkBonus(link), row.alone) << row.previous << row.word;
        link.joint = &joint;
        EXPECT_EQ(linkBonus(link), row.besideJointWord) << row.previous << row.word;
    }
}

class PhraseComposerTest : public EngineTest {
protected:
    PhraseComposerTest() {
        loadWords(R"(
            老    lao3       200  h
            小    fiao3      200  h
            姓    fing4      100  v
            王    uang2      100  r1
            汪    uang1      38   r1
            旺    uang4      37   r1
            明    ming2      50   r2
            哥    ge1        60   r3
            头    tou2       100  k
            老师  lao3-shi1  500  nc
        )");
    }

    std::string compose(std::string_view syllables, const std::vector<int>& tones = {}) {
        phrases = phraseComposer(dict(), positionsOf(syllables), tones, {.threeWordBonus = 7});
        state.list.cands = phrases.candidates;
        return shown();
    }

    Phrases phrases;
};

TEST_F(PhraseComposerTest, BuildsEachFormOfAddress) {
    struct Row {
        std::string_view syllables, texts;
        float firstScore;
        bool prefixed = false, surnamePhrase = false;
    };
    constexpr Row kRows[] = {
        {"uang lao shi", "王老师 汪老师", 130.5f},
        {"uang ming", "王明 汪明", 130.05f},
        {"lao uang", "老王 老汪", 130, true},
        {"fiao ming", "小明", 80, true},
        {"fing uang", "姓王 姓汪", 130.1f, false, true},
        {"lao uang tou", "老王头 老汪头", 107},
        {"ming ge", "明哥", -999919.94f},
    };
    for (const Row& row : kRows) {
        ASSERT_EQ(compose(row.syllables), row.texts);
        EXPECT_FLOAT_EQ(phrases.candidates.front().score, row.firstScore) << row.texts;
        EXPECT_EQ(phrases.hasPrefixedName, row.prefixed) << row.texts;
        EXPECT_EQ(phrases.hasSurnamePhrase, row.surnamePhrase) << row.texts;
    }
    EXPECT_EQ(compose("lao uang", {0, 1}), "老汪");
    EXPECT_EQ(compose("lao ming"), "");
    EXPECT_EQ(compose("lao uang lao shi"), "");
}

TEST_F(PhraseComposerTest, NamesReplaceOtherCompositionsInQuanpin) {
    expectLists({{"laowang", "老王 老汪 老"}, {"laowangtou", "老王头 老汪头 老"}});
}

}  // namespace
}  // namespace zavu
