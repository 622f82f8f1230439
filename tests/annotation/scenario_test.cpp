#include "tests/scenarios/scenario.h"

#include <gtest/gtest.h>

#include <vector>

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

// The writer lets Shift go around its own keys, so a mark need not wait for it.
TEST(AboveCharacters, PunctuationTakesACellOnBothLinesWhileShiftIsDown) {
    Scenario scenario;
    expectDocument(scenario, kAboveCharacters + kNiHao + ",", "_nǐ___hǎo_     \n_你___好__ ，  ");
    expectDocument(scenario, "<Hold Shift>/1",
                   "_nǐ___hǎo_               \n_你___好__ ，   ？   ！  ");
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
        {{}, kAboveCharacters + "lvse<Space>" + kNiHao, "绿色\n_nǐ___hǎo_\n_你___好__"},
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

// A word without a tone is not annotated, but the pinyin after it still stands over its own word.
TEST(AboveTheText, AWordWithoutAToneKeepsItsPlaceInTheLines) {
    const std::pair<std::string, std::string> cases[] = {
        {kAboveCharacters, "_nǐ___hǎo______nǐ___hǎo_\n_你___好__中国_你___好__"},
        {kAboveWord, "nǐhǎo     nǐhǎo \n你好  中国你好  "},
    };
    for (const ControlKind control : {ControlKind::Edit, ControlKind::RichEdit}) {
        for (const auto& [mode, expected] : cases) {
            Scenario scenario({.control = control});
            expectDocument(scenario, mode + kNiHao + "zhongguo<Space>" + kNiHao, expected);
            if (mode == kAboveCharacters && control == ControlKind::Edit) {
                scenario.screenshot("annotation_toneless");
            }
        }
    }
}

TEST(AboveWord, ThePinyinIsOneBlockOnLinesOfItsOwn) {
    for (const auto& [lineAbove, document] :
         {std::pair<std::string, std::string>{"", ""}, {"<Enter>", "\n"}}) {
        Scenario scenario;
        expectDocument(scenario, lineAbove + kAboveWord + kZhongGuo,
                       document + "zhōngguó \n中国     ");
        expectDocument(scenario, kNiHao, document + "zhōngguó nǐhǎo \n中国     你好  ");
        scenario.screenshot("annotation_word");
    }
}

// As the characters' writer does, it leaves the user's lines alone, even one that looks like
// pinyin.
TEST(AboveWord, ALineOfTheUsersAboveStartsANewGroup) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "nihao<Space><Enter>" + kAboveWord + kNiHao, "你好\nnǐhǎo \n你好  "},
        {"hello\n", kAboveWord + kZhongGuo, "hello\nzhōngguó \n中国     "},
        {"", kAboveCharacters + kNiHao + "<Enter>" + kAboveWord + kZhongGuo,
         "_nǐ___hǎo_\n_你___好__\nzhōngguó \n中国     "},
    };
    for (const ControlKind control : {ControlKind::Edit, ControlKind::RichEdit}) {
        for (const auto& [text, keys, expected] : cases) {
            Scenario scenario({.control = control});
            if (!text.empty()) scenario.host().editor().setText(text);
            expectDocument(scenario, keys, expected);
        }
    }
}

// Text of the user's before the caret keeps its line, and the pair of lines begins below it,
// whether the text was there before the first output or was typed after the last, in English, say.
TEST(AboveTheText, TextOfTheUsersBeforeTheCaretKeepsItsLine) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"nihao<Space>" + kAboveCharacters, "", "你好\n_nǐ___hǎo_zhōng_guó_\n_你___好___中___国__"},
        {"nihao<Space>" + kAboveWord, "", "你好\nnǐhǎo zhōngguó \n你好  中国     "},
        {kAboveCharacters + kNiHao, "abc", "_nǐ___hǎo_\n_你___好__abc\nzhōng_guó_\n_中___国__"},
        {kAboveWord + kNiHao, "abc", "nǐhǎo \n你好  abc\nzhōngguó \n中国     "},
    };
    for (const ControlKind control : {ControlKind::Edit, ControlKind::RichEdit}) {
        for (const auto& [keys, typedBetween, expected] : cases) {
            Scenario scenario({.control = control});
            scenario.type(keys);
            Editor& editor = scenario.host().editor();
            const DWORD end = editor.replace(editor.selection(), toWide(typedBetween)).end;
            editor.select({end, end});
            expectDocument(scenario, (typedBetween.empty() ? kNiHao : "") + kZhongGuo, expected);
            if (&keys == &std::get<0>(cases[0]) && control == ControlKind::Edit) {
                scenario.screenshot("annotation_after_text");
            }
        }
    }
}

// Up, Down, Home and End go by the lines on the screen in a control that wraps its lines, so
// neither line of a pair may wrap: a cell that would pass the right edge begins a new pair below,
// even in the middle of a word. A control that scrolls sideways keeps one pair.
TEST(AboveTheText, ACellThatWouldPassTheRightEdgeBeginsANewPair) {
    const std::string kNi = "nix<Space>";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {kAboveCharacters + kNiHao + kZhongGuo + kNi + ",." + kZhongGuo,
         "_nǐ___hǎo_zhōng_guó__nǐ__\n_你___好___中___国___你__\n          zhōng_guó_\n ，   。  "
         "_中___国__",
         "_nǐ___hǎo_zhōng_guó__nǐ__          zhōng_guó_\n_你___好___中___国___你__ ，   。  "
         "_中___国__"},
        {kAboveCharacters + kNiHao + kZhongGuo + kNiHao,
         "_nǐ___hǎo_zhōng_guó__nǐ__\n_你___好___中___国___你__\n_hǎo_\n_好__",
         "_nǐ___hǎo_zhōng_guó__nǐ___hǎo_\n_你___好___中___国___你___好__"},
        // Text without a tone keeps the blanks above it on the new pair.
        {kAboveCharacters + kNiHao + kZhongGuo + kNi + "zhongguo<Space>" + kNiHao,
         "_nǐ___hǎo_zhōng_guó__nǐ__\n_你___好___中___国___你__\n_____nǐ___hǎo_\n中国_你___好__",
         "_nǐ___hǎo_zhōng_guó__nǐ_______nǐ___hǎo_\n_你___好___中___国___你__中国_你___好__"},
        {kAboveWord + kNiHao + kZhongGuo + kZhongGuo + kZhongGuo,
         "nǐhǎo zhōngguó zhōngguó \n你好  中国     中国     \nzhōngguó \n中国     ",
         "nǐhǎo zhōngguó zhōngguó zhōngguó \n你好  中国     中国     中国     "},
    };
    for (const ControlKind control : {ControlKind::Edit, ControlKind::RichEdit}) {
        for (const bool wraps : {true, false}) {
            for (const auto& [keys, wrapped, whole] : cases) {
                SCOPED_TRACE(wraps ? "wraps its lines" : "scrolls sideways");
                Scenario scenario({.control = control,
                                   .environment = {{"ZAVU_HOST_SIZE", "385x300"},
                                                   {"ZAVU_HOST_WRAP", wraps ? "on" : "off"}}});
                expectDocument(scenario, keys, wraps ? wrapped : whole);
                if (wraps && &keys == &std::get<0>(cases[0])) {
                    scenario.screenshot(control == ControlKind::Edit
                                            ? "annotation_right_edge"
                                            : "annotation_right_edge_rich");
                }
            }
        }
    }
}

TEST(DuringAnOutput, TheUsersLettersAreTypedAfterIt) {
    Scenario scenario;
    duringTheOutput(scenario, [] { queueKeys("zhongvguow"); });
    expectDocument(scenario, kAboveCharacters + kNiHao + "<Space>", kBothWords);
}

// Keys that a quick typist strikes after choosing 你好: the first part is in the queue before the
// output begins, and each part after it follows the one before by the pause of the run, while the
// writer is at work. So a modifier held across parts is down while the writer types. What comes
// before 你好 is typed slowly.
struct TypedAhead {
    std::vector<std::string> parts;
    bool pressesShiftAlone = false;
    std::string before;

    std::string keys() const {
        std::string all;
        for (const std::string& part : parts) all += part;
        return all;
    }
};

// Each part at once after the one before, and as a quick, a steady and a slow typist strike them.
constexpr DWORD kTypistPausesMs[] = {0, 10, 30, 80};
// So soon after activation Shift is taken for a part of the switch to the input method.
constexpr DWORD kShiftSettleMs = 1000;

// The typist is a thread of its own, as a keyboard is: each key arrives when it is struck, whatever
// the host is doing then, even in the middle of one of the writer's sends.
std::string typeAhead(Scenario& scenario, const TypedAhead& typed, DWORD pauseMs) {
    scenario.host().typeAhead(typed.parts, pauseMs);
    return scenario.document();
}

// Where the caret stands when 你好 is chosen, and the rows typed there.
struct CaretPlace {
    std::string name;
    std::string before;  // Typed before annotation is switched on.
    TextsByName environment;
    std::vector<TypedAhead> rows;
};

// Types the row after `start` slowly, and then at each pause of the typist, each in a scenario of
// its own.
void expectTypedAheadAsSlowly(const Options& options, const std::string& start,
                              const TypedAhead& row, std::string_view screenshot = "") {
    SCOPED_TRACE(start + row.keys());
    const auto begin = [&](Scenario& scenario) {
        if (row.pressesShiftAlone) Sleep(kShiftSettleMs);
        scenario.type(start);
    };
    Scenario slowly(options);
    begin(slowly);
    const std::string expected = visibleBlanks(slowly.type(row.keys()));
    for (const DWORD pauseMs : kTypistPausesMs) {
        SCOPED_TRACE(testing::Message() << pauseMs << " ms between parts");
        Scenario quickly(options);
        begin(quickly);
        const std::string document = visibleBlanks(typeAhead(quickly, row, pauseMs));
        EXPECT_TRUE(document == expected)
            << "expected:\n[" << expected << "]\ngot:\n[" << document << ']';
        if (!screenshot.empty() && pauseMs == 0) quickly.screenshot(screenshot);
    }
}

// Whatever the user types while an output is written waits for it, and the document ends as if
// they had typed it afterwards.
void expectTypingAheadAsSlowly(ControlKind control) {
    const TypedAhead rows[] = {
        // All in the queue before the first output; the second word comes while the keys after
        // it are still there.
        {{"<Space>" + kZhongGuo + "<Enter>" + kNiHao}},
        {{"<Space>" + kZhongGuo + ","}},
        {{"<Space>" + kZhongGuo + " 1!"}},
        {{"<Space>" + kZhongGuo + "<Shift>hi"}, true},
        // Typed while the writer is at work.
        {{"<Space>", kZhongGuo}},
        {{"<Space>", "<Hold Shift>", "1", "<Release Shift>"}},
        // The end of a sentence: Shift comes down with the Space.
        {{"<Space><Hold Shift>", "1", "<Release Shift>"}},
        {{"<Space>", ",", ".<Hold Shift>", "1<Release Shift>"}},
        {{"<Space>", "<Hold Ctrl>", "<Release Ctrl>"}},
        {{"<Space>", "<Ctrl+Left>"}},
        {{"<Space>", "<Ctrl+Right>"}},
        {{"<Space>", "<Ctrl+A>"}},
        {{"<Space>", "<Hold Shift><Up><Release Shift>"}},
        {{"<Space>", "<Hold Shift>", "<Release Shift>", "hao<Space>"}, true},
        // A word without a tone between two with tones, and one chosen by the left Shift.
        {{"<Space>", "zhongguo<Space>", kNiHao}},
        {{"<Space>", "zhongguo", "<Shift>"}, true},
        // Lines of the user's above the output.
        {{"<Space>", kZhongGuo}, false, "nihao<Space><Enter>"},
        {{"<Space>", kZhongGuo}, false, "<Shift>hello<Shift><Enter>"},
        {{"<Space>", kZhongGuo}, false, kAboveCharacters + kNiHao + "<Enter>"},
        // Alt tapped, which would make the writer's keys system keys, AltGr (the left Ctrl with the
        // right Alt) and a Windows key, and both Shifts together, which are no Shift alone.
        {{"<Space>", "<Hold Alt>", "<Release Alt>", "a<Enter>"}},
        {{"<Space>", "<Hold AltGr>", "<Hold Win>", "<Release AltGr>", "<Release Win>", "a<Enter>"}},
        {{"<Space>", "<Hold Shift><Hold RShift>", "<Release Shift><Release RShift>", "!"}, true},
    };
    // Besides the start of an empty line, the caret may stand after text of the user's on its
    // line, or end a pair of lines that the next cell takes past the right edge of the control. A
    // few rows are enough for each.
    const CaretPlace places[] = {
        {"after the user's text",
         "nihao<Space>",
         {},
         {{{"<Space>", kZhongGuo}}, {{"<Space>" + kZhongGuo + "<Enter>" + kNiHao}}}},
        {"at the right edge",
         "",
         {{"ZAVU_HOST_SIZE", "210x300"}},
         {{{"<Space>", kZhongGuo}}, {{"<Space>", ",", ".<Hold Shift>", "1<Release Shift>"}}}},
    };
    for (const std::string& mode : {kAboveCharacters, kAboveWord}) {
        for (const TypedAhead& row : rows) {
            const bool shown = mode == kAboveCharacters && &row == &rows[0];
            expectTypedAheadAsSlowly({.control = control}, row.before + mode + "nixhaox", row,
                                     !shown ? ""
                                     : control == ControlKind::Edit
                                         ? "annotation_typed_ahead"
                                         : "annotation_typed_ahead_rich");
        }
        for (const CaretPlace& place : places) {
            SCOPED_TRACE(place.name);
            for (const TypedAhead& row : place.rows) {
                expectTypedAheadAsSlowly({.control = control, .environment = place.environment},
                                         place.before + mode + "nixhaox", row);
            }
        }
    }
}

TEST(DuringAnOutput, TypingAheadGivesWhatTypingSlowlyGives) {
    expectTypingAheadAsSlowly(ControlKind::Edit);
}

// As long as the rest of the annotation tests together, so it runs beside them.
TEST(TypingAheadInRichEdit, GivesWhatTypingSlowlyGives) {
    expectTypingAheadAsSlowly(ControlKind::RichEdit);
}

TEST(DuringAnOutput, AHostThatEchoesNoKeyStillGetsEverything) {
    if (chosenKeyPath() == KeyPath::KeyboardHook) {
        GTEST_SKIP() << "A keyboard hook cannot tell the typist's keys by their message";
    }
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
