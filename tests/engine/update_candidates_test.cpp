/*
 * Checks the candidate list that typing leaves behind: its order, its size and its marks. A test
 * loads a small word table into the fixture's state, types keys in full pinyin or, after
 * useShuangpin, in two-key pinyin, and compares the list with the order that the frequencies call
 * for. Settings come from the global g_config, so they are set before the keys are typed. The last
 * test types random keys and asks only that the list can be shown.
 */
#include <random>

#include "engine/candidate_display.h"
#include "engine/pinyin_keys.h"
#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

using UpdateCandidatesTest = EngineTest;

// Frequencies fall from 1000 by one for each character, so the order in the table is also the
// order expected in the list.
std::string charactersOf(std::string_view syllable, int count) {
    std::string table;
    for (int i = 0; i < count; ++i) {
        table += toUtf8(static_cast<char32_t>(U'一' + i)) + " " + std::string(syllable) + " " +
                 std::to_string(1000 - i) + "\n";
    }
    return table;
}

TEST_F(UpdateCandidatesTest, HoldsBackWhatFollowsTheFirstHundred) {
    loadWords(charactersOf("ba", 103) + charactersOf("ma", 100));
    type("ma");
    EXPECT_EQ(state.list.cands.size(), 100);
    EXPECT_TRUE(state.list.overflowCands.empty());

    type("ba");
    EXPECT_EQ(state.list.cands.size(), 100);
    ASSERT_EQ(state.list.overflowCands.size(), 3);
    // Characters 0 to 99 fill the list, so the first one held back has i = 100 and the frequency
    // 1000 - 100 = 900.
    EXPECT_EQ(state.list.overflowCands.front().score, 900);
}

TEST_F(UpdateCandidatesTest, AKeyThatMatchesNothingKeepsTheListButAToneClearsIt) {
    loadWords("八 ba1 100");
    type("ba");
    EXPECT_EQ(typeKey(state, 'q'), UpdateOutcome::NoMatch);
    EXPECT_EQ(shown(), "八");

    // Only the keys are taken away here, so it is updateCandidates that has to empty the list.
    state.input = {};
    EXPECT_EQ(updateCandidates(state), UpdateOutcome::EmptyInput);
    EXPECT_EQ(shown(), "");

    // 八 is ba1. The x asks for the third tone and rules it out; in bavq the tone fits, but the q
    // after it matches nothing.
    for (const std::string_view keys : {"bax", "bavq"}) {
        EXPECT_EQ(type(keys), UpdateOutcome::NoMatch) << keys;
        EXPECT_EQ(shown(), "") << keys;
        EXPECT_EQ(state.input.m_pinyinBuf, keys);
    }

    useShuangpin(ShuangpinScheme::A);
    EXPECT_EQ(type("bay"), UpdateOutcome::NoMatch);
    EXPECT_EQ(shown(), "");
}

TEST_F(UpdateCandidatesTest, WordsOfAnotherCutStandSixthAtTheLatest) {
    loadWords(charactersOf("fian", 7) + "西安 fi1-an1 2000\n西岸 fi1-an4 1");
    // The dictionary writes f where x is typed. 西安 has 2000 against at most 1000 for the
    // characters and still stands sixth, with 西岸 right behind it in spite of its frequency of 1.
    expectLists({{"xian", "一 丁 丂 七 丄 西安 西岸 丅 丆"}});
}

// A twin comes first where nothing is spelled as typed, or where it is far commoner; likewise in a
// sentence.
TEST_F(UpdateCandidatesTest, WordsSpelledAsTypedComeBeforeTheirFuzzyTwins) {
    loadWords(R"(
        司机 si1-ji1      484
        实际 shi2-ji4     494
        世纪 shi4-ji4     480
        斯   si1          452
        司   si1          442
        思   si1          398
        师   shi1         466
        昨   zuo2         243
        着   zhuo2        367
        中国 zhong1-guo2  546
        总   zong3        182
        资   zi1          100
        知   zhi1         300
        的   de           280  u
        人   ren2         300  n
    )");
    // The v and w are the keys for tones 1 and 2. 司机 with 484 stays ahead of 实际 with 494, but 着
    // with 367 passes 昨 with 243.
    expectFirst({{"siji", "司机 实际 世纪"},
                 {"siv", "斯 司 师"},
                 {"zuow", "着 昨"},
                 {"zongguo", "中国"},
                 {"ziv", "知 资"},
                 {"sijideren", "司机的人"},
                 {"zongguoderen", "中国的人"}});
    useShuangpin(ShuangpinScheme::A);
    expectFirst({{"siji", "司机 实际 世纪"},
                 {"siv", "斯 司 师"},
                 {"zow", "着 昨"},
                 {"zjgo", "中国"},
                 {"ziv", "知 资"},
                 {"sijide", "司机的"},
                 {"sijidern", "司机的人"},
                 {"zjgodern", "中国的人"}});
}

// Many type z, c and s for zh, ch and sh throughout, so a twin several times as common as every
// word spelled as typed comes first. One who spells zh, ch or sh tells them apart: then it does
// only when far commoner.
TEST_F(UpdateCandidatesTest, ATwinOfWordsTypedFlatComesFirstWhereItIsSeveralTimesAsCommon) {
    loadWords(R"(
        历史 li4-shi3     505
        李斯 li3-si1      370
        立嗣 li4-si4      358
        老师 lao3-shi1    484
        老死 lao3-si3     345
        时间 shi2-jian1   537
        四溅 si4-jian4    392
        这个 zhe4-ge4     552
        则个 ze2-ge4      403
        知道 zhi1-dao4    555
        自导 zi4-dao3     408
        产品 chan3-pin3   505
        残品 can2-pin3    358
        组织 zu3-zhi1     508
        柱子 zhu4-zi      436
    )");
    // The twins that come first lead the best word spelled as typed by 135 (历史 505, 李斯 370) to 149
    // (这个 552, 则个 403). In zhuzi the zh is spelled out, so 组织 stays second although it leads 柱子 by
    // 72.
    expectFirst({{"lisi", "历史 李斯"},
                 {"laosi", "老师"},
                 {"sijian", "时间"},
                 {"zege", "这个"},
                 {"zidao", "知道"},
                 {"canpin", "产品"},
                 {"zhuzi", "柱子 组织"}});
    useShuangpin(ShuangpinScheme::A);
    expectFirst({{"lisi", "历史 李斯"},
                 {"lpsi", "老师"},
                 {"sijk", "时间"},
                 {"zege", "这个"},
                 {"zidp", "知道"},
                 {"cmpl", "产品"},
                 {"zhuzi", "柱子 组织"}});
}

TEST_F(UpdateCandidatesTest, SevenShuangpinSyllablesDoNotTypeALongerWord) {
    loadWords(R"(
        巴巴巴巴巴巴巴    ba-ba-ba-ba-ba-ba-ba     100
        八八八八八八八八  ba-ba-ba-ba-ba-ba-ba-ba  200
    )");
    useShuangpin(ShuangpinScheme::A);
    // The longer word is twice as frequent, yet it needs an eighth syllable that was not typed.
    expectLists({{"bababababababa", "巴巴巴巴巴巴巴"}});
}

TEST_F(UpdateCandidatesTest, ACharacterHasTheToneOfItsMostFrequentEntry) {
    loadWords(R"(
        好    hao3   200
        好    hao4   100
        把    ba3    100
        把    ba4    100
        吗    ma     100  u  5
        吗    ma2    10
        花儿  hua1r  100  n  r
    )");
    const CharReadings& readings = state.dicts.charReadings;
    // The tone in the query does not count: hao4 still gives 3, from the entry with 200. For 把 the
    // two entries are equally frequent and the later one decides.
    EXPECT_EQ(readings.find("hao4", "好").tone, 3);
    EXPECT_EQ(readings.find("ba", "把").tone, 4);
    EXPECT_EQ(readings.find("hua", "花儿").tone, 1);
    EXPECT_EQ(readings.find("ma", "好").tone, 0);
    // The toneless entry is ten times as frequent but has no tone to give, so ma2 supplies it, and
    // 吗 is reported as neutral all the same.
    EXPECT_EQ(readings.find("ma", "吗").tone, 2);
    EXPECT_TRUE(readings.find("ma", "吗").neutral);

    // Asked all at once, as a list of characters asks, with a character asked twice.
    const CharQuery queries[] = {
        {"ma", "吗"}, {"hao", "好"}, {"ma2", "好"}, {"ba4", "把"}, {"ma", "吗"}};
    // One answer comes back for each query, in the same order, even for the repeated 吗 and for 好
    // as ma2, which has no entry.
    const std::vector<CharReading> all = readings.find(queries);
    ASSERT_EQ(all.size(), std::size(queries));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CharReading alone = readings.find(queries[i].syllable, queries[i].character);
        EXPECT_EQ(all[i].tone, alone.tone) << i;
        EXPECT_EQ(all[i].neutral, alone.neutral) << i;
    }
    EXPECT_EQ(all[1].tone, 3);
    EXPECT_EQ(all[4].tone, 2);
}

class ToneBucketTest : public EngineTest {
protected:
    ToneBucketTest() {
        loadWords(R"(
            把  ba3  100
            靶  ba3  90
            八  ba1  80
            爸  ba4  70
            拔  ba2  60
            巴  ba1  50
            马  ma3  100
            吗  ma   90
            吗  ma   90   u  5
            码  ma3  80
            妈  ma1  70
            骂  ma4  60
            大  da4  100
            打  da3  90
            搭  da1  80
        )");
    }

    // One digit per candidate: whether it is marked as standing at its tone.
    std::string marks() const {
        std::string digits;
        for (const MatchResult& result : state.list.cands)
            digits += result.toneBucketed ? '1' : '0';
        return digits;
    }
};

TEST_F(ToneBucketTest, TheBestCharacterIsFollowedByTonesTwoThreeFourAndOne) {
    // By frequency the order would be 把 靶 八 爸 拔 巴. 把 keeps the front, the best remaining character
    // of each tone follows, and 巴, the second of tone 1, is left for the end without a mark.
    EXPECT_EQ(shownFor("ba"), "把 拔 靶 爸 八 巴");
    EXPECT_EQ(marks(), "011110");
    EXPECT_EQ(state.list.selection, 0);

    // No character has tone 2, so 吗, the most frequent one left, fills that place unmarked and the
    // later tones keep theirs.
    EXPECT_EQ(shownFor("ma"), "马 吗 码 骂 妈");
    EXPECT_EQ(marks(), "00111");

    for (const auto keys : {"bax", "bada"}) {
        type(keys);
        EXPECT_EQ(marks().find('1'), std::string::npos) << keys;
    }
}

TEST_F(ToneBucketTest, FiveToneArrangementPutsEachToneAtItsDigitAndSelectsTheBest) {
    g_config.tone_bucket = 1;
    // No character is neutral, so the fifth place is free for 把, the best one. Tone 3 then goes to
    // 靶, and the selection moves to index 4.
    EXPECT_EQ(shownFor("ba"), "八 拔 靶 爸 把 巴");
    EXPECT_EQ(marks(), "111100");
    EXPECT_EQ(state.list.selection, 4);

    // Here the neutral 吗 takes the fifth place, so the best character, 马, stands at its own tone
    // 3. 码 fills the empty place of tone 2 without a mark.
    EXPECT_EQ(shownFor("ma"), "妈 码 马 骂 吗");
    EXPECT_EQ(marks(), "10111");
    EXPECT_EQ(state.list.selection, 2);

    // Three characters are too few for the arrangement, and the order by frequency stays.
    EXPECT_EQ(shownFor("da"), "大 打 搭");
    EXPECT_EQ(state.list.selection, 0);
}

Config randomSettings(std::mt19937& random) {
    constexpr std::array kSchemes = {ShuangpinScheme::A, ShuangpinScheme::B, ShuangpinScheme::C};
    Config config;
    config.mode = random() % 2 ? InputMode::Quanpin : InputMode::Shuangpin;
    config.shuangpin_scheme = kSchemes[random() % kSchemes.size()];
    config.tone_bucket = random() % 2;
    // The cast comes before the subtraction, so that a draw of 0 gives -1 and does not wrap around
    // as an unsigned number. The range is -1 to 9.
    config.long_words = static_cast<int>(random() % 11) - 1;
    for (bool* option : {&config.tone_enabled, &config.tone_stroke, &config.pos_enabled,
                         &config.fuzzy_all, &config.sylsep, &config.JianvRongw}) {
        *option = random() % 4 != 0;
    }
    return config;
}

// The sanitizers and the library's assertions do most of the checking.
TEST_F(UpdateCandidatesTest, AnyKeysGiveAListThatCanBeShown) {
    constexpr std::string_view kPieces[] = {"xi", "an", "zi", "shi", "ba", "hao", "a", "e", "o",
                                            "r",  "n",  "g",  "z",   "h",  "f",   "d", "i", "u",
                                            "v",  "w",  "x",  "y",   "'",  ";",   "Z", "3", "."};
    // With a fixed seed every run types the same keys. A draw added or removed anywhere changes
    // all the rounds after it.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        // The first 30 rounds run before this test has loaded any words.
        if (round == 30) {
            loadWords(R"(
                西 fi1 100 r1
                安 an1 100 r2
                西安 fi1-an1 100 ns
                字 zi4 100 n
                是 shi4 200 v
                好 hao3a 100 a a
                吧 ba 100 u 5
                把儿 ba4r 50 n r
                知识 zhi1-shi 100 n
                得 de 100 u
                啊 a 100 u
                饿 e4 100 a
            )");
            state.dicts.userCreated.learn("ba1hao3", "八好", kUserWordBaseFrequency);
        }
        g_config = randomSettings(random);
        type("");
        for (auto pieces = random() % 12; pieces > 0; --pieces) {
            for (const char key : kPieces[random() % std::size(kPieces)]) {
                // Only a lowercase letter can begin a composition; other keys are dropped until
                // one is under way.
                if (state.input.composing || isAsciiLower(key)) typeKey(state, key);
            }
            if (random() % 8 == 0) {
                // Unlike typeKey, deleteLastKey leaves the list to be updated by a separate call.
                deleteLastKey(state);
                updateCandidates(state);
            }
            const int count = static_cast<int>(state.list.cands.size());
            // An empty list still has the selection 0, hence the lower bound of 1 for the limit.
            ASSERT_LT(state.list.selection, std::max(count, 1));
            for (int i = 0; i < count; ++i) {
                ASSERT_NE(candidateDisplayText(state, i), "") << state.input.m_pinyinBuf;
            }
        }
    }
}

}  // namespace
}  // namespace zavu
