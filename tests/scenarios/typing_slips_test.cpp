// What a person who types fast, and not always what they meant, runs into.

#include <gmock/gmock.h>

#include "tests/scenarios/scenario.h"
#include "tools/text_host/candidate_finder.h"
#include "userdata/config_file.h"

namespace zavu::host {
namespace {

using testing::HasSubstr;
using testing::Not;

Options withLookups(const Config& config = {}) {
    return {.config = config, .userFiles = {{"douy.txt", "hao\t行\n"}, {"en.txt", "hao\t英\n"}}};
}

TEST(TypingAhead, EachKeyKeepsTheModifiersItWasStruckWith) {
    Scenario scenario;
    queueKeys("nihao<Space>!wo<Space>1<Hold Ctrl>");
    settle();
    EXPECT_EQ(scenario.type("<Release Ctrl>"), "你好！我1");
}

TEST(TypingAhead, TheRightShiftIsUpAgainAfterATextSentAsKeystrokes) {
    expectDocuments({.quirk = Quirk::HasNoContext},
                    {{"<Hold RShift>66<Release RShift>hao<Space>1", "…………好1"}});
}

TEST(TypingSlips, TheHeaderOfALookupIsNeverCommitted) {
    expectDocuments(withLookups(), {{"wo,<Space>1", "1"}, {"wo,<Shift+1>", "wo,！"}});
    EXPECT_THAT(Scenario(withLookups()).type("hao,q<Space>"), Not(HasSubstr("(")));
}

TEST(TypingSlips, LettersThatMatchNothingAreStillShown) {
    Scenario scenario;
    scenario.type("q");
    EXPECT_TRUE(findWindow(kCandidateWindowClass));
}

TEST(TypingSlips, EscLeavesDirectInput) {
    expectDocuments(withLookups({.direct_input_enabled = true}),
                    {{"hao<Space>x<Esc><Esc>hao<Space>", "英好"}});
}

TEST(TypingSlips, ShortcutsActOnTheWholeOfWhatIsShown) {
    expectDocuments({}, {{"woaizhongguo0", "国"}, {"nix<Ctrl+;><Space>haox<Space>", "nǐhǎo"}});
}

TEST(SharedSettings, ASaveKeepsWhatAnotherApplicationHasJustChanged) {
    Scenario scenario;
    scenario.type("v");
    ASSERT_TRUE(saveConfig({.theme = Theme::Dark}, scenario.userPath("config.json")));
    scenario.type("<Row 5>");
    const Config saved = scenario.savedConfig();
    EXPECT_EQ(saved.theme, Theme::Dark);
    EXPECT_EQ(saved.freq[5], 11);
}

}  // namespace
}  // namespace zavu::host
