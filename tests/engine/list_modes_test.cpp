#include "engine/list_modes.h"

#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

class ListModesTest : public EngineTest {
protected:
    AuxDict& dictionary() { return state.dicts.recogDicts[0]; }

    std::string rowsFor(std::string_view code, char triggerKey) {
        state.lookup = {.auxMode = true, .auxIndex = 0, .user1TriggerKey = triggerKey};
        state.input.m_pinyinBuf = state.lookup.auxCode = code;
        EXPECT_EQ(updateCandidates(state), UpdateOutcome::ListRows);
        return join(state.panel.bottomItems, " ");
    }
};

TEST_F(ListModesTest, ARecognitionKeyWantsTheWholeCodeInEitherSpelling) {
    dictionary().load(folder.write("english.txt",
                                   "app\t应用\t\t5\n"
                                   "apple\t苹果\t\t9\n"
                                   "fiuan\t宣\t\t1\n"
                                   "zhiuo\t知我\t\t1\n"
                                   "bc\tF\t罕见\t\t1\n"));
    EXPECT_EQ(rowsFor("app", 0), "苹果 应用");
    EXPECT_EQ(rowsFor("app", '\''), "应用");
    EXPECT_EQ(state.lookup.title, "app'");
    EXPECT_EQ(shown(), "app (1)");
    EXPECT_EQ(rowsFor("xuan", ','), "宣");
    EXPECT_EQ(rowsFor("ziwo", ','), "知我");
    EXPECT_EQ(rowsFor("bc", 0), "");
    rowsFor(std::string(70, 'q'), 0);
    EXPECT_EQ(shown(), std::string(63, 'q'));

    EXPECT_TRUE(recognitionHasResults(dictionary(), "xuan"));
    EXPECT_FALSE(recognitionHasResults(dictionary(), "appl"));
    EXPECT_EQ(speedCommitText(state.dicts, targetOfSlot(0), "apple"), "苹果");
}

TEST_F(ListModesTest, TypedTonesPickAmongTonedCodes) {
    dictionary().load(folder.write("tones.txt", "mai3\t买\t\t2\nmai4\t卖\t\t1\n"));
    EXPECT_EQ(rowsFor("mai", ','), "买 卖");
    EXPECT_EQ(rowsFor("maiy", ','), "卖");
}

TEST_F(ListModesTest, CustomPhrasesShowPreviewsAndKeepTheirTexts) {
    state.dicts.user1Dict.load(folder.write("user1.dic", "qm\t1\n此致\n敬礼\n"));
    state.lookup.user1Mode = true;
    state.input.m_pinyinBuf = state.lookup.user1Code = "Q'm";
    updateCandidates(state);
    EXPECT_THAT(state.lookup.user1Texts, testing::ElementsAre("此致\n敬礼"));

    state.lookup.user1Code = "zz";
    updateCandidates(state);
    EXPECT_EQ(shown(), "zz/ (无匹配)");
    EXPECT_FALSE(state.panel.hasBottomItems());
}

}  // namespace
}  // namespace zavu
