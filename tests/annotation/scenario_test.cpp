#include "tests/scenarios/scenario.h"

#include <gtest/gtest.h>

#include "base/system.h"
#include "tests/annotation/visible_blanks.h"

// An underscore in an expected document is an EN SPACE.
namespace zavu::host {
namespace {

const std::string kAboveCharacters = "<Ctrl+Shift+;>";
const std::string kAboveWord = "<Ctrl+Shift+'>";
const std::string kNiHao = "nixhaox<Space>";
const std::string kZhongGuo = "zhongvguow<Space>";
const std::string kBothWords = "_nǐ___hǎo_zhōng_guó_\n_你___好___中___国__";

void expectDocument(Scenario& scenario, const std::string& keys, std::string_view expected) {
    const std::string document = visibleBlanks(scenario.type(keys));
    EXPECT_TRUE(document == expected)
        << keys << "\nexpected:\n[" << expected << "]\ngot:\n[" << document << ']';
}

// Only the output itself puts anything on the pinyin line.
void duringTheOutput(Scenario& scenario, std::function<void()> action) {
    once([&] { return scenario.document().find('n') != std::string::npos; }, std::move(action));
}

TEST(AboveCharacters, WordsExtendAPairOfLinesUntilEnter) {
    for (const ControlKind control : {ControlKind::Edit, ControlKind::RichEdit}) {
        Scenario scenario({.control = control});
        expectDocument(scenario, kAboveCharacters + kNiHao + kZhongGuo, kBothWords);
        expectDocument(scenario, "<Enter>" + kNiHao, kBothWords + "\n_nǐ___hǎo_\n_你___好__");
        scenario.type("," + kZhongGuo + ".");
        scenario.screenshot(control == ControlKind::Edit ? "annotation" : "annotation_rich");
    }
}

TEST(AboveCharacters, TextOnTheLineAboveStartsANewGroup) {
    Scenario scenario;
    scenario.type(kAboveCharacters + kNiHao);
    scenario.host().editor().setText("标题\n");
    expectDocument(scenario, kNiHao, "标题\n_nǐ___hǎo_\n_你___好__");
}

TEST(AboveCharacters, AControlWithoutASystemCaretUsesTheLineAbove) {
    for (const Quirk quirk : {Quirk::None, Quirk::FaultsInGetTextExt}) {
        Scenario scenario({.control = ControlKind::FrameworkOnly, .quirk = quirk});
        expectDocument(scenario, "<Enter>" + kAboveCharacters + kNiHao + kZhongGuo, kBothWords);
    }
}

// The framework shows that Up went nowhere.
TEST(AboveCharacters, AControlWithoutASystemCaretOpensTheLinesOnItsFirstLine) {
    Scenario scenario({.control = ControlKind::FrameworkOnly});
    expectDocument(scenario, kAboveCharacters + kNiHao + kZhongGuo, kBothWords);
    Scenario aboveWord({.control = ControlKind::FrameworkOnly});
    expectDocument(aboveWord, kAboveWord + kZhongGuo, "zhōngguó \n中国     ");
}

TEST(AboveCharacters, AMarkAfterEnterOrAMoveOfTheCaretIsPlainText) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Enter>,", "_nǐ___hǎo_\n_你___好__\n，"},
        {"<Left>,", "_nǐ___hǎo_\n_你___好_，_"},
    };
    for (const auto& [keys, expected] : cases) {
        Scenario scenario;
        expectDocument(scenario, kAboveCharacters + kNiHao + keys, expected);
    }
}

// Without a key: the application selects, or the user clicks at the start of the document.
TEST(AboveCharacters, AMarkWhereTheCaretWasPutWithoutAKeyIsPlainText) {
    for (const ControlKind control : {ControlKind::Edit, ControlKind::RichEdit}) {
        for (const bool byClick : {false, true}) {
            SCOPED_TRACE(byClick ? "click" : "selection");
            Scenario scenario({.control = control});
            scenario.type(kAboveCharacters + kNiHao);
            const Editor& editor = scenario.host().editor();
            byClick ? click(editor.control(), {1, 1}) : editor.select({0, 0});
            expectDocument(scenario, ",", "，_nǐ___hǎo_\n_你___好__");
            expectDocument(scenario, ".", "，。_nǐ___hǎo_\n_你___好__");
            if (byClick) {
                scenario.screenshot(control == ControlKind::Edit ? "annotation_mark_moved"
                                                                 : "annotation_mark_moved_rich");
            }
        }
    }
}

TEST(AboveCharacters, CharactersBeyondTheSyllablesAreWrittenToo) {
    Scenario scenario({.moreWords = "熊猫 mao1 100 n"});
    expectDocument(scenario, kAboveCharacters + "maov<Space>", "_māo______\n_熊___猫__");
}

TEST(AboveCharacters, PunctuationTakesACellOnBothLinesOnceShiftIsUp) {
    Scenario scenario;
    const std::string lines = "_nǐ___hǎo_     \n_你___好__ ，  ";
    expectDocument(scenario, kAboveCharacters + kNiHao + ",", lines);
    expectDocument(scenario, "<Hold Shift>/1", lines);
    expectDocument(scenario, "<Release Shift>" + kZhongGuo,
                   "_nǐ___hǎo_               zhōng_guó_\n_你___好__ ，   ？   ！  _中___国__");
}

TEST(AboveCharacters, ThePerSyllableWriterOpensItsOwnLine) {
    Scenario scenario({.environment = {{"ZAVU_RUBY_LEGACY", "1"}}});
    expectDocument(scenario, kAboveCharacters + kNiHao, " nǐ   hǎo \n 你   好  ");
}

TEST(AboveCharacters, TheMarkerFileStopsAllNavigation) {
    for (const bool perSyllable : {false, true}) {
        Scenario scenario({.environment = {{"ZAVU_RUBY_LEGACY", perSyllable ? "1" : ""}}});
        ASSERT_TRUE(replaceFile(tempFolder() / "zavu_ruby_noarrows.flag", ""));
        expectDocument(scenario, kAboveCharacters + kNiHao,
                       perSyllable ? " nǐ   你   hǎo  好  " : "_nǐ___hǎo__你___好__");
    }
}

// Only the syllables typed with a tone are annotated, and without any the word goes alone.
TEST(AboveTheText, AnnotatesOnlyInputWithATone) {
    const std::tuple<Config, std::string, std::string> cases[] = {
        {{}, kAboveCharacters + "lvse<Space>", "绿色"},
        {{}, kAboveWord + "lvse<Space>", "绿色"},
        {{}, kAboveCharacters + "lvse<Space>" + kNiHao, "绿色_nǐ___hǎo_\n_你___好__"},
        {{}, kAboveCharacters + "nihaox<Space>", "_ni___hǎo_\n_你___好__"},
        {{}, kAboveWord + "nihaox<Space>", "nihǎo \n你好  "},
        {{.mode = InputMode::Shuangpin}, kAboveCharacters + "nihp<Space>", "你好"},
        {{.mode = InputMode::Shuangpin}, kAboveWord + "nihpx<Space>", "nihǎo \n你好  "},
    };
    for (const auto& [config, keys, expected] : cases) {
        Scenario scenario({.config = config, .moreWords = "绿色 liu4-se4 100 n"});
        expectDocument(scenario, keys, expected);
        if (keys == kAboveCharacters + "nihaox<Space>") scenario.screenshot("annotation_one_tone");
    }
}

TEST(AboveWord, ThePinyinIsOneBlockWithOrWithoutALineAbove) {
    for (const std::string lineAbove : {"", "<Enter>"}) {
        Scenario scenario;
        expectDocument(scenario, lineAbove + kAboveWord + kZhongGuo, "zhōngguó \n中国     ");
        expectDocument(scenario, kNiHao, "zhōngguó nǐhǎo \n中国     你好  ");
        scenario.screenshot("annotation_word");
    }
}

TEST(DuringAnOutput, TheUsersLettersAreTypedAfterIt) {
    Scenario scenario;
    duringTheOutput(scenario, [] { queueKeys("zhongvguow"); });
    expectDocument(scenario, kAboveCharacters + kNiHao + "<Space>", kBothWords);
}

// Whatever the user types while an output is written waits for it, and the document ends as if
// they had typed it afterwards. All keys after the first Space are in the queue before the first
// output begins; the second comes while the keys after it are still there.
TEST(DuringAnOutput, TypingAheadGivesWhatTypingSlowlyGives) {
    const std::string ahead[] = {"<Enter>" + kNiHao, ",", " 1!", "<Shift>hi"};
    for (const ControlKind control : {ControlKind::Edit, ControlKind::RichEdit}) {
        for (const std::string& mode : {kAboveCharacters, kAboveWord}) {
            for (const std::string& keys : ahead) {
                SCOPED_TRACE(mode + kNiHao + kZhongGuo + keys);
                Scenario slowly({.control = control});
                const std::string expected =
                    visibleBlanks(slowly.type(mode + kNiHao + kZhongGuo + keys));
                Scenario quickly({.control = control});
                // So soon after activation Shift is taken for a part of the switch to the input
                // method; the slow typist waits as well.
                if (keys.starts_with("<Shift>")) Sleep(1000);
                quickly.type(mode + "nixhaox");
                queueKeys("<Space>" + kZhongGuo + keys);
                settle();
                const std::string document = visibleBlanks(quickly.document());
                EXPECT_TRUE(document == expected)
                    << "expected:\n[" << expected << "]\ngot:\n[" << document << ']';
                if (mode == kAboveCharacters && keys == ahead[0]) {
                    quickly.screenshot(control == ControlKind::Edit
                                           ? "annotation_typed_ahead"
                                           : "annotation_typed_ahead_rich");
                }
            }
        }
    }
}

TEST(DuringAnOutput, AHostThatEchoesNoKeyStillGetsEverything) {
    Scenario scenario({.quirk = Quirk::HidesInjectedKeys});
    expectDocument(scenario, kAboveCharacters + kNiHao + kZhongGuo, kBothWords);
}

TEST(DuringAnOutput, AWriterWithoutItsWindowWritesFromTheKeyHandler) {
    Scenario scenario;
    const HOOKPROC refuse = [](int code, WPARAM, LPARAM)
                                CALLBACK -> LRESULT { return code == HCBT_CREATEWND; };
    const HHOOK hook = SetWindowsHookExW(WH_CBT, refuse, nullptr, GetCurrentThreadId());
    expectDocument(scenario, kAboveCharacters + kNiHao + kZhongGuo, kBothWords);
    EXPECT_FALSE(FindWindowExW(HWND_MESSAGE, nullptr, L"ZAVURubyAsyncWnd", nullptr));
    UnhookWindowsHookEx(hook);
}

TEST(DuringAnOutput, AReleasedServiceLivesUntilItHasFinished) {
    Scenario scenario;
    duringTheOutput(scenario, [&] { scenario.host().releaseService(); });
    expectDocument(scenario, kAboveCharacters + kNiHao, "_nǐ___hǎo_\n_你___好__");
    EXPECT_EQ(scenario.host().service(), nullptr);
}

}  // namespace
}  // namespace zavu::host
