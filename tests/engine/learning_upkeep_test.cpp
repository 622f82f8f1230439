#include "engine/learning_upkeep.h"

#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

class LearningUpkeepTest : public EngineTest {
protected:
    // The words w<first>, w<first + 1> and so on; the lower the number, the longer unused.
    void fill(user_dict& dict, int count, int frequency = 50, int first = 0) {
        std::string lines;
        for (int i = first; i < first + count; ++i) {
            lines += formatText("ci\tw%d\t%d\t%d\n", i, frequency, i + 1);
        }
        dict.load(folder.write(pathText(dict.path().filename()), lines));
    }

    Dictionaries& dicts = state.dicts;
};

TEST_F(LearningUpkeepTest, HighFrequenciesDecayAfterAPause) {
    struct Pause {
        int frequency;
        std::uint32_t milliseconds;
        unsigned after;
    };
    for (const Pause pause : {Pause{334, 180'001, 316}, {333, 180'001, 333}, {334, 180'000, 334}}) {
        fill(dicts.userDict, 1, pause.frequency);
        fill(dicts.userCreated, 1, pause.frequency);
        const std::uint32_t beforeWrap = UINT32_MAX - 5;
        LearningUpkeep(beforeWrap).onKey(dicts, beforeWrap + pause.milliseconds);
        EXPECT_EQ(dicts.userDict.entries().front().frequency, pause.after);
        EXPECT_EQ(dicts.userCreated.entries().front().frequency, pause.after);
    }
}

TEST_F(LearningUpkeepTest, ACleanupIsSuggestedOnceTheDictionariesAreLarge) {
    LearningUpkeep upkeep(0);
    fill(dicts.userDict, 33'332);
    fill(dicts.userCreated, 150);
    upkeep.onKey(dicts, 0);
    EXPECT_EQ(upkeep.cleanupFlag(), 0);

    fill(dicts.userDict, 33'333);
    upkeep.onKey(dicts, 0);
    EXPECT_EQ(upkeep.cleanupFlag(), 20);

    upkeep.performCleanup(dicts, 20);
    upkeep.onKey(dicts, 0);
    EXPECT_EQ(dicts.userCreated.size(), 130u);
    EXPECT_EQ(upkeep.cleanupFlag(), 0);
}

TEST_F(LearningUpkeepTest, TheAutomaticCleanupTakesCreatedWordsOnlyWithTheirLearnedTwins) {
    g_config.auto_clean = true;
    fill(dicts.userDict, 35'000);
    fill(dicts.userCreated, 100, 50, /*first=*/495);
    LearningUpkeep(0).onKey(dicts, 0);
    EXPECT_EQ(dicts.userDict.entries().front().word, "w500");
    EXPECT_EQ(dicts.userCreated.entries().front().word, "w500");
}

}  // namespace
}  // namespace zavu
