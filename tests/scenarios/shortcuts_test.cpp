/*
 * Types key sequences into a text host and compares the whole document with the text expected, so
 * one string covers both what a shortcut commits and what it leaves alone. A sequence names
 * special keys in angle brackets, and v, w, x and y after a syllable are its tones one to four.
 * Checks that need state carried from one step to the next keep one Scenario, whose type returns
 * everything written so far. The others go through expectDocuments as pairs of keys and document.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"
#include "tools/text_host/candidate_finder.h"

namespace zavu::host {
namespace {

TEST(ShiftAlone, SwitchesToEnglishAndBackAndIsRemembered) {
    Scenario scenario;
    EXPECT_EQ(scenario.type("<Shift>Hi, hao<RShift>hao<Space>"), "Hi, hao好");
    // Shift with another key is not Shift alone.
    EXPECT_EQ(scenario.type("!hao<Space>"), "Hi, hao好！好");

    // Leaves the mode at English just before the restart. The document starts empty again, so "hao
    // " coming out as typed shows that the mode was kept.
    scenario.type("<Shift>");
    scenario.restart();
    EXPECT_EQ(scenario.type("hao "), "hao ");
}

// Whichever way the framework hands the key over: from a keyboard hook the key state does not yet
// hold the Shift being pressed.
TEST(ShiftAlone, PicksTheSecondOrThirdRow) {
    for (const std::string path : {"message-hook", "keyboard-hook"}) {
        SCOPED_TRACE(path);
        const ScopedVariable keyPath("ZAVU_HOST_KEY_PATH", path);
        // By default the left Shift takes the second row and the right Shift the third; with
        // vpanel_shift at 1 the two change places.
        expectDocuments({}, {{"zhongguo<Shift>", "中国画"}, {"zhongguo<RShift>", "中国人民"}});
        expectDocuments({.config = {.vpanel_shift = 1}},
                        {{"zhongguo<Shift>", "中国人民"}, {"zhongguo<RShift>", "中国画"}});
    }
}

// Nor are both Shift keys together, whichever comes up first, nor the one that the keyboard strikes
// again while it is held after them.
TEST(ShiftAlone, BothShiftsTogetherAreNoShiftAlone) {
    for (const std::string path : {"message-hook", "keyboard-hook"}) {
        SCOPED_TRACE(path);
        const ScopedVariable keyPath("ZAVU_HOST_KEY_PATH", path);
        // The third sequence ends with a lone Shift, which must still switch to English, so 你好 is
        // followed by plain "nihao ". In the last one candidates are open: the two Shifts must
        // pick no row, which leaves Space to commit the first, 中国.
        expectDocuments(
            {},
            {
                {"<Hold Shift><Hold RShift><Release Shift><Release RShift>nihao<Space>", "你好"},
                {"<Hold RShift><Hold Shift><Release Shift><Release RShift>nihao<Space>", "你好"},
                {"<Hold Shift><Hold RShift><Release RShift><Hold Shift><Release Shift>nihao "
                 "<Shift>nihao ",
                 "你好nihao "},
                {"zhongguo<Hold Shift><Hold RShift><Release RShift><Release Shift><Space>", "中国"},
            });
    }
}

TEST(CtrlAlone, HidesAndRestoresTheList) {
    Scenario scenario({.config = {.hotkeys_default = true}});
    scenario.type("hao<Ctrl>");
    EXPECT_FALSE(findWindow(kCandidateWindowClass));
    EXPECT_EQ(scenario.type("<Ctrl>1"), "好");
    // The list just chosen from comes back too.
    EXPECT_EQ(scenario.type("<Ctrl>3"), "好号");
    // With Shift held, Ctrl is not alone, so no list comes back and the 3 is typed as a digit.
    EXPECT_EQ(scenario.type("<Hold Shift><Ctrl><Release Shift>3"), "好号3");
}

TEST(CtrlAlone, DoesNothingByDefault) {
    // The first 2 still picks 豪 because Ctrl did not hide the list. The second finds no list
    // brought back and stays a digit.
    expectDocuments({}, {{"hao<Ctrl>2<Ctrl>2", "豪2"}});
}

TEST(Shortcuts, ActOnTheListAndTheModes) {
    // A digit with Ctrl commits its row followed by the pinyin in brackets, with marks only for
    // tones that were typed: zhongvguow gives zhōngguó, zhongguo stays bare. Where the row covers
    // part of the input, the rest remains open, so Space then adds 人. Ctrl+Shift+Enter commits the
    // listed rows joined by commas.
    expectDocuments({}, {
                            {"<Ctrl+.>,<Ctrl+.>,", ",，"},
                            {"hao<Ctrl+2>", "豪(hao)"},
                            {"zhongvguow<Ctrl+1>", "中国(zhōngguó)"},
                            {"zhongguoren<Ctrl+2><Space>", "中国(zhongguo)人"},
                            {"zhongvguowren<Ctrl+2><Space>", "中国(zhōngguó)人"},
                            {"haomahao\\3\\<Ctrl+1><Space>", "号马(ma)号"},
                            {"hao<Shift+2>", "豪"},
                            {"zhongguo<Shift+Enter>", "zhongguo"},
                            {"hao<Ctrl+Shift+Enter>", "好，豪，号"},
                            {"zhongguo<Ctrl+Down><Enter>", "zhongguo"},
                            {"zhongguo<Ctrl+Down><Ctrl+Down><Enter>", "中国人"},
                            {"nihao<Space><Ctrl+z>", ""},
                        });
    // Without batch_input the same shortcut commits the letters instead of the list.
    expectDocuments({.config = {.batch_input = false}}, {{"hao<Ctrl+Shift+Enter>", "hao"}});
    expectDocuments({.config = {.enter = 0}}, {{"zhongguo<Enter>", "zhongguo"}});
}

TEST(Shortcuts, SaveTheModesThatTheySwitch) {
    Scenario scenario;
    // Ctrl+Down is pressed while zhongguo is still being typed. The configuration is then read
    // without a restart, so each switch must have been saved by the time its key was handled.
    scenario.type("<Ctrl+.>zhongguo<Shift+Space><Ctrl+Down>");
    const Config saved = scenario.savedConfig();
    EXPECT_FALSE(saved.punctuation_chinese);
    EXPECT_TRUE(saved.fullwidth);
    EXPECT_EQ(saved.vpanel_pin, 0);
}

TEST(Shortcuts, SwitchTheAnnotationAboveTheTextOnAndOff) {
    for (const std::string shortcut : {"<Ctrl+Shift+;>", "<Ctrl+Shift+'>"}) {
        Scenario scenario;
        const std::string annotated = scenario.type("<Enter>" + shortcut + "haox<Space>");
        // The reading has to stand on a line before the last one. Were it absent, find would give
        // npos, the largest value, and the comparison would fail.
        EXPECT_LT(annotated.find("hǎo"), annotated.rfind('\n')) << shortcut;
        // The second press turns the annotation off, so 我 is added at the end and nothing above it
        // changes.
        EXPECT_EQ(scenario.type(shortcut + "wo<Space>"), annotated + "我") << shortcut;
    }
}

TEST(PinyinOutput, ShowsPinyinInPlaceOfWords) {
    // The rows for one syllable follow the tones: after hao; the 1 gives hāo and the 3 gives hǎo.
    // A semicolon holds for the current input alone and a second one takes it back, whereas Ctrl+;
    // lasts until it is pressed again. Without typed tones the syllables are chosen one after
    // another, so Space takes zhōng and 2 then takes guó.
    expectDocuments({}, {
                            {"hao;3", "hǎo"},
                            {"nixhaox;<Space>", "nǐhǎo"},
                            {"hao;;<Space>", "好"},
                            {"hao;1hao<Space>", "hāo好"},
                            {"<Ctrl+;>nix<Space>haoy<Space><Ctrl+;>wo<Space>", "nǐhào我"},
                            {"zhongguo;<Space>2", "zhōngguó"},
                            {"<Ctrl+;>nihao<Space>3<Ctrl+;>", "nīhǎo"},
                        });
}

TEST(PinyinOutput, CtrlAndADigitAddThePinyinAndKeepTheRest) {
    expectDocuments({}, {
                            {"zhongguo;<Ctrl+1><Ctrl+2>", "zhōng(zhōng)guó(guó)"},
                            {"zhongguo;<Ctrl+1><Shift+2>", "zhōng(zhōng)guó"},
                            {"<Ctrl+;>nihao<Ctrl+1><Ctrl+3><Ctrl+;>", "nī(nī)hǎo(hǎo)"},
                        });
    // Shuangpin shows the pinyin of the whole input, which leaves no rest.
    expectDocuments({.config = {.mode = InputMode::Shuangpin}},
                    {{"nihp;<Ctrl+1>1", "nihao(nihao)1"}});
}

// 们 is also filed under men2, as in the shipped list, yet 我们 reads wǒmen.
TEST(PinyinOutput, WritesANeutralSyllableWithoutAMark) {
    // The table has its own spelling, fie for what is typed and shown as xie. A syllable without a
    // digit, like the second one of fie4-fie, is neutral and must come out unmarked, even where
    // the character alone has a toned entry, as 个 has ge4.
    const Options options = {.moreWords = R"(
        谢谢 fie4-fie 100 v
        谢 fie4 80 v
        这个 zhe4-ge 200 r
        那个 na4-ge 100 r
        个 ge4 80 q
        个 ge3 10 q
        们 men2 5 n
    )"};
    expectDocuments(options, {
                                 {"<Ctrl+;>xx<Space>", "xièxie"},
                                 {"<Ctrl+;>zg<Space>", "zhège"},
                                 {"<Ctrl+;>ng<Space>", "nàge"},
                                 {"<Ctrl+;>wm<Space>", "wǒmen"},
                                 {"xx;<Space>", "xièxie"},
                                 {"<Ctrl+Shift+/>xieyxie<Space>", "谢谢(xièxie)"},
                             });
}

// The word list files the commonest characters under their initial alone as well.
TEST(PinyinOutput, ShowsACharacterTypedAsItsInitialWithItsOwnPinyin) {
    // The entry under the bare initial carries the larger number, 140 against 60 for 吗, so it is
    // the one that could wrongly supply "m" as the pinyin.
    const Options options = {.moreWords = R"(
        吗 m 140 y
        吗 ma 60 y 5
        吗 ma3 10 y 3
        的 d 135 u
        的 de 70 u 5
        的 di4 30 n 4
    )"};
    expectDocuments(options, {
                                 {"<Ctrl+;>m<Ctrl+1>", "吗(ma)"},
                                 {"<Ctrl+;>m1", "ma"},
                                 {"<Ctrl+;>d<Space>", "de"},
                                 {"d<Ctrl+1>", "的(de)"},
                                 {"<Ctrl+Shift+/>d<Space>", "的"},
                             });
}

TEST(PinyinOutput, AnnotatesInlineWithTheTonesTyped) {
    // Inline annotation appears only when a tone was typed, and marks just the syllables that had
    // one: zhongguow gives zhongguó.
    expectDocuments({}, {
                            {"<Ctrl+Shift+/>zhongguo<Space>", "中国"},
                            {"<Ctrl+Shift+/>zhongguow<Space>", "中国(zhongguó)"},
                            {"<Ctrl+Shift+/>zhongvguow<Space>", "中国(zhōngguó)"},
                            {"<Ctrl+Shift+/><Ctrl+Shift+/>zhongguo<Space>", "中国"},
                        });
}

TEST(Punctuation, IsChineseAndInTheOrderTyped) {
    // Quotes alternate between opening and closing, so the third single quote opens again. A full
    // stop after a digit stays as it is, but a comma there turns Chinese, and so does the stop
    // after that comma. Punctuation during an input commits the letters typed, not the first
    // candidate.
    expectDocuments({}, {
                            {",.;:/?`~[]\\-_=+<Shift+,><Shift+.>", "，。；：/？·~【】、-——=+《》"},
                            {"!@#$%^&*()", "！@#￥%……&*（）"},
                            {"'\"wo<Space>\"''", "‘“我”’‘"},
                            {"3.14,.", "3.14，。"},
                            {"nihao<Space>,", "你好，"},
                            {"hao,", "hao，"},
                            {"hao<Shift+,>1", "hao《1"},
                        });
    expectDocuments({.config = {.punctuation_chinese = false}},
                    {{"wo<Space>,.!?", "我,.!?"}, {"hao,ma,", "hao,ma,"}});
}

}  // namespace
}  // namespace zavu::host
