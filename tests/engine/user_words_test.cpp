/*
 * Checks how learned and created words enter the candidate list, and under which pinyin a new word
 * is stored. The words go straight into userDict or userCreated, and the keys typed afterwards
 * must find them. Two-key pinyin is the default here, with v, w, x and y as the keys for tones 1
 * to 4.
 */
#include "engine/learning_keys.h"
#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

class UserWordsTest : public EngineTest {
protected:
    UserWordsTest() {
        useShuangpin(ShuangpinScheme::A);
        loadWords(R"(
            大 da4 100
            中 zhong1 90
            宗 zong1 50
            马 ma3 60
            妈 ma1 70
            北 bei3 60
            鲸 jing1 30
            北京 bei3-jing1 100
            背景 bei4-jing3 90)");
    }

    void create(std::string_view pinyin, std::string_view word) {
        state.dicts.userCreated.learn(pinyin, word, kUserWordBaseFrequency);
    }
};

TEST_F(UserWordsTest, AChosenWordRisesInBothModes) {
    // Learning lifts 背景 with 90 over 北京 with 100.
    state.dicts.userDict.learn("bei4jing3", "背景", 90);
    expectFirst({{"bbjh", "背景 北京"}});
    g_config.mode = InputMode::Quanpin;
    expectFirst({{"beijing", "背景 北京"}});
}

TEST_F(UserWordsTest, ACreatedWordReplacesTheCompositionWhileItsTonesAgree) {
    create("da4ma3", "大马");
    expectLists({{"dama", "大马 大"}, {"damax", "大马 大"}});
    EXPECT_TRUE(state.list.cands.front().isUserCreated);
    EXPECT_THAT(shownFor("damav"), testing::Not(testing::HasSubstr("大马")));
}

TEST_F(UserWordsTest, ANeutralSyllableDoesNotShiftTheTonesOfACreatedWord) {
    create("da4leuo3ma1", "大了我妈");
    // The le has no tone, neither in the stored key nor in the typing, so y, x and v must be
    // matched with da4, uo3 and ma1 by syllable and not by counting tones.
    EXPECT_THAT(shownFor("dayleuoxmav"), testing::StartsWith("大了我妈"));
    EXPECT_THAT(shownFor("dayleuoxmax"), testing::Not(testing::HasSubstr("大了我妈")));
}

TEST_F(UserWordsTest, ACreatedWordThatIsListedAlreadyIsMarkedInPlace) {
    create("bei4jing3", "背景");
    expectLists({{"bbjh", "背景 北京 北"}});
    EXPECT_TRUE(state.list.cands.front().isUserCreated);
}

TEST_F(UserWordsTest, FindsACreatedWordByAnHTooManyByInitialsOrAsABeginning) {
    g_config.fuzzy_all = false;
    create("da4zong1ma3", "大宗马");
    EXPECT_THAT(shownFor("dazhjma"), testing::HasSubstr("大宗马"));
    // Each syllable is an initial and a tone key: d with 4, z with 1, m with 3.
    EXPECT_THAT(shownFor("dyzvmx"), testing::StartsWith("大宗马"));
    EXPECT_THAT(shownFor("dazjmabbjh"), testing::HasSubstr(" 大宗马 "));
}

TEST_F(UserWordsTest, AWordIsLearnedAgainUnderTheKeyThatFitsTheTyping) {
    create("zong1ma3", "宗马");
    create("zongma", "宗马");
    // A stored key is reused if it has the tones that were typed: zong1ma3 for zjmax, zongma for
    // zjma. 宗码 was never created, so its key is made from the typing.
    const std::pair<Case, std::string_view> cases[] = {{{"zjma", "zongma"}, "宗马"},
                                                       {{"zjmax", "zong1ma3"}, "宗马"},
                                                       {{"zjmax", "zongma3"}, "宗码"},
                                                       {{"zhjma", "zhongma"}, "中马"}};
    for (const auto& [typing, word] : cases) {
        type(typing.keys);
        EXPECT_EQ(pinyinForUserCreatedWord(state, word), typing.expected) << typing.keys;
    }
    // This reads the keys of the last case, zhjma, which give the spelling with zh and the one
    // with z.
    EXPECT_THAT(pinyinKeysForChars(state), testing::ElementsAre("zhongma", "zongma"));
}

}  // namespace
}  // namespace zavu
