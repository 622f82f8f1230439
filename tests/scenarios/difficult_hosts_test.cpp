#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"
#include "tools/text_host/candidate_finder.h"

namespace zavu::host {
namespace {

TEST(DifficultHosts, GetEveryTextOnceAndInOrder) {
    for (const Quirk quirk : {Quirk::None, Quirk::RefusesSyncSessions, Quirk::RefusesAllSessions,
                              Quirk::HasNoContext, Quirk::FailsSetText}) {
        SCOPED_TRACE(testing::Message() << "quirk " << static_cast<int>(quirk));
        expectDocuments({.quirk = quirk, .userFiles = {{"user1.dic", "dz\t1\n一\n😀\n"}}},
                        {
                            {"nihao<Space>,shijie1^zhongguo<Click 1>", "你好，世界……中国"},
                            {"haoma\\32ni,", "号妈ni，"},
                            {"hao<Ctrl+1>zhongguo<Shift+2>wo<Space>", "好(hao)中国画我"},
                            {"dz/<Space>wo<Space>", "一\n😀我"},
                        });
    }
}

TEST(DifficultHosts, LoseNoKeyByTrustingTheFirstAnswer) {
    expectDocuments({.config = {.punctuation_chinese = false}, .quirk = Quirk::TrustsKeyTest},
                    {{"wo<Space>,.;'/`", "我,.;'/`"}});
}

TEST(DifficultHosts, GetTextSentAsKeystrokesInTheMiddleOfTheNextInput) {
    Scenario scenario({.quirk = Quirk::TrustsKeyTest});
    scenario.type("wo");
    INPUT letter{.type = INPUT_KEYBOARD};
    letter.ki = {.wScan = L'好', .dwFlags = KEYEVENTF_UNICODE};
    SendInput(1, &letter, sizeof letter);
    EXPECT_EQ(scenario.type("<Space>"), "好我");
}

TEST(DifficultHosts, EveryKindOfControlTakesText) {
    for (const ControlKind control : {ControlKind::RichEdit, ControlKind::FrameworkOnly}) {
        expectDocuments({.control = control}, {{"nihao<Space><Enter>wo<Space>.", "你好\n我。"}});
    }
}

TEST(DifficultHosts, WaitingTextGoesToTheDocumentItWasTypedIn) {
    Scenario scenario({.quirk = Quirk::StallsSessions});
    Framework& framework = scenario.host().framework();
    EXPECT_EQ(scenario.type("nihao<Space>!"), "");
    const Editor& second = framework.openEditor(ControlKind::Edit);
    scenario.type("shijie<Space>");

    framework.setQuirk(Quirk::None);
    settle();
    EXPECT_EQ(scenario.document(), "你好！");
    EXPECT_EQ(second.text(), "世界");
}

// Where the candidate window opens after a few lines of text.
std::pair<LONG, LONG> candidatePosition(Scenario& scenario) {
    scenario.type("<Enter><Enter>123456hao");
    const RECT window = windowRect(findWindow(kCandidateWindowClass));
    return {window.left, window.top};
}

TEST(CaretSources, TheSystemCaretComesFirst) {
    Scenario scenario({.quirk = Quirk::FaultsInGetTextExt});
    const auto position = candidatePosition(scenario);
    const RECT caret = scenario.host().editor().caretRect();
    EXPECT_EQ(position, std::pair(caret.left, caret.top + 20));
}

TEST(CaretSources, ThenTheFramework) {
    Scenario scenario({.control = ControlKind::FrameworkOnly});
    const auto position = candidatePosition(scenario);
    const RECT caret = scenario.host().editor().caretRect();
    EXPECT_EQ(position, std::pair(caret.right, caret.bottom + 20));
}

TEST(CaretSources, ThenTheBottomOfTheControl) {
    for (const Quirk quirk :
         {Quirk::FailsGetTextExt, Quirk::HasNoTextExtent, Quirk::FaultsInGetTextExt,
          Quirk::RefusesSyncSessions, Quirk::HasNoContext}) {
        SCOPED_TRACE(static_cast<int>(quirk));
        Scenario scenario({.control = ControlKind::FrameworkOnly, .quirk = quirk});
        const RECT control = windowRect(scenario.host().editor().control());
        EXPECT_EQ(candidatePosition(scenario),
                  std::pair((control.left + control.right) / 2 - 60, control.bottom - 90));
        EXPECT_EQ(scenario.type("<Space>"), "\n\n123456好");
    }
}

}  // namespace
}  // namespace zavu::host
