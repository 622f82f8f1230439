/*
 * Types a code followed by a recognition key and checks which dictionary row reaches the document.
 * Most tests hand expectDocuments a set of options and pairs of keys and expected text.
 * withDictionaries supplies small files whose rows carry their own numbers, so that a wrong row or
 * page is visible in the result. The later tests use the installed dictionaries when a folder is
 * named, and check which list window is on the screen.
 */
#include <gtest/gtest.h>

#include "base/file.h"
#include "base/system.h"
#include "base/text.h"
#include "tests/scenarios/scenario.h"

namespace zavu::host {
namespace {

// Too long for a buffer of 256 characters, so a text cut short on its way would show.
const std::string kLongText(300, 'x');

// By default the comma looks in douy, the apostrophe in en and the slash in the custom phrases.
Options withDictionaries(const Config& config = {}) {
    // The weights fall from 99 to 80 as the numbers rise, so 行N is the Nth row. With nine rows to
    // a page, the pages begin at 行1, 行10 and 行19.
    std::string twentyRows;
    for (int row = 1; row <= 20; ++row) {
        twentyRows += formatText("hao\t行%d\t注%d\t%d\n", row, row, 100 - row);
    }
    // In user1.dic two blank lines end a phrase, so the first dz has two lines of text. The second
    // dz has the lower weight and comes after it.
    return {.config = config,
            .userFiles = {
                {"douy.txt", twentyRows + "ma\t" + kLongText + "\n"},
                {"en.txt", "apple\t苹果\tn.\t9\napply\t申请\tv.\t5\n"},
                {"bh.txt", "hs\t十\tshi\t9\nhsh\t土\ttu\t5\n"},
                {"user1.dic", "dz\t9\n北京\n海淀\n\n\ndz\t5\n上海\n\n\ncc\t1\n" + kLongText + "\n"},
            }};
}

TEST(RecognitionKeys, LookTheCodeUpAndCommitTheChosenRow) {
    // Shift alone picks the second row, and Shift with a digit adds the row's note. A letter typed
    // while the list is open turns hao back into pinyin, which gives 好马. The apostrophe in xi'an
    // finds no English word and separates the syllables. In vhsh, Backspace and Delete both take
    // the last h away, and hs then lists 十 followed by 土 of the longer code.
    expectDocuments(withDictionaries(), {
                                            {"apple'<Space>", "苹果"},
                                            {"hao,3", "行3"},
                                            {"hao,<Down><Enter>", "行2"},
                                            {"hao,<Shift>", "行2"},
                                            {"hao,<Shift+1>", "行1 （注1）"},
                                            {"hao<Space>,<Space>", "好行1"},
                                            {"hao<Space>.", "好。"},
                                            {"hao,ma<Space>", "好马"},
                                            {"hao,<Esc>1", "1"},
                                            {"xi'an<Space>", "西安"},
                                            {"vhs<Space>", "十"},
                                            {"vhsh<Backspace>2", "土"},
                                            {"vhsh<Delete>2", "土"},
                                        });
}

TEST(RecognitionKeys, CommitTheRowShownOnALaterPage) {
    // A second comma turns the page as ] does. The third ] stays on the last page, so [ leads back
    // to the one that starts with 行10. Up from 行10 crosses to 行9 on the page before, and
    // Ctrl+Shift+Enter commits the whole page shown.
    expectDocuments(withDictionaries(), {
                                            {"hao,]<Space>", "行10"},
                                            {"hao,,2", "行11"},
                                            {"hao,]]][1", "行10"},
                                            {"hao,]<Shift+2>", "行11 （注11）"},
                                            {"hao,]<Up><Space>", "行9"},
                                            {"hao,]]<Ctrl+Shift+Enter>", "行19，行20"},
                                        });
}

TEST(RecognitionKeys, DigitsPickOnlyTheRowsOnTheScreen) {
    // Eleven stroke codes under hs, nine of them shown at a time.
    constexpr const char* kCodes[] = {"", "h", "s", "p", "d", "z", "hh", "hs", "hp", "hd", "hz"};
    // Each code begins with hs, so vhs lists all eleven. The characters count up from 甲 and the
    // weights fall from 90: the ninth row is 町, and the second page holds 画 and 甼.
    std::string strokes;
    for (int row = 0; row < std::ssize(kCodes); ++row) {
        strokes += formatText("hs%s\t%s\tjia\t%d\n", kCodes[row],
                              toUtf8(static_cast<char32_t>(U'甲' + row)).c_str(), 90 - row);
    }
    // The stroke codes and the paging must not depend on how pinyin is typed.
    for (const Config& config : {Config{}, Config{.mode = InputMode::Shuangpin}}) {
        SCOPED_TRACE(static_cast<int>(config.mode));
        Options options = withDictionaries(config);
        // Replaces only the stroke rows; the other dictionaries stay as they were.
        options.userFiles["bh.txt"] = strokes;
        // Shift with a digit that picks nothing is the punctuation mark, after the code.
        expectDocuments(options, {
                                     {"vhs9", "町"},
                                     {"vhs0<Space>", "甲"},
                                     {"vhs<Shift+0>", "vhs）"},
                                     {"vhs]2", "甼"},
                                     {"vhs]3<Space>", "画"},
                                     {"hao,0<Space>", "行1"},
                                     {"hao,<Shift+0>", "hao,）"},
                                     {"hao,]]3<Space>", "行19"},
                                     {"hao,]]<Shift+2>", "行20 （注20）"},
                                 });
    }
}

TEST(RecognitionKeys, CanCommitTheFirstMatchAtOnce) {
    // With these set, the key commits the first row itself and no Space is needed.
    expectDocuments(withDictionaries({.sh_comma = true, .sh_slash = true}),
                    {{"hao,", "行1"}, {"dz/", "北京\n海淀"}});
}

TEST(RecognitionKeys, CommitLongTextsWhole) {
    // Space, a digit and Enter are tried in turn, as each must commit the text uncut.
    expectDocuments(withDictionaries(), {
                                            {"ma,<Space>", kLongText},
                                            {"ma,1", kLongText},
                                            {"ma,<Enter>", kLongText},
                                            {"cc/1", kLongText},
                                        });
}

TEST(CustomPhrases, AreListedByWeight) {
    expectDocuments(withDictionaries(), {
                                            {"dz/<Space>", "北京\n海淀"},
                                            {"dz/2", "上海"},
                                            {"dz/<Tab><Enter>", "上海"},
                                            {"zz/<Esc>1", "1"},
                                        });
    // With the custom phrases off, the slash opens no list and stays in the text.
    expectDocuments(withDictionaries({.user1_dict_enabled = false}), {{"dz/=", "dz/"}});
}

TEST(CustomPhrases, AUseCreditsThePhraseChosenAndKeepsTheFileAsTheUserWroteIt) {
    // sig also lists the longer code sigx, as its second row. The comment line inside that phrase
    // is committed as an empty line, which gives X, a blank line and Y. In the file only the 1 of
    // sigx becomes 2, and both comments stay.
    Scenario scenario({.userFiles = {{"user1.dic",
                                      "// 签名\r\n\r\nsig\t5\r\nS\r\n\r\n\r\n"
                                      "sigx\t1 // 长的\r\nX\r\n// 第二行\r\nY\r\n"}}});
    EXPECT_EQ(scenario.type("sig/2"), "X\n\nY");
    EXPECT_EQ(scenario.userFile("user1.dic"),
              "// 签名\r\n\r\nsig\t5\r\nS\r\n\r\n\r\nsigx\t2 // 长的\r\nX\r\n// 第二行\r\nY\r\n");
}

TEST(DirectInput, SendsEveryLetterToOneDictionary) {
    // app matches apple and apply; the weights 9 and 5 put 苹果 first and 申请 second. A comma still
    // sends its code to douy, and the next letters go to the one dictionary again.
    expectDocuments(withDictionaries({.direct_input_enabled = true}),
                    {
                        {"app<Space>app2", "苹果申请"},
                        {"xyz<Esc>app<Space>", "苹果"},
                        {"hao,<Space>app<Space>", "行1苹果"},
                    });
}

// With the word list and the dictionaries that ship: ` looks in the synonyms, ' in the English
// words and / in the custom phrases, while , and . find nothing in theirs.
TEST(RecognitionAfterACommit, LooksUpTheLastInputOrTypesTheMark) {
    const Path folder = environmentPath("ZAVU_SHIPPED_FOLDER");
    if (folder.empty()) GTEST_SKIP() << "ZAVU_SHIPPED_FOLDER names no installable folder";
    // The DLL looks for them where the installer puts them, or among the user's files.
    Options shipped{.dictionaryFolder = folder};
    for (const char* name : {"tong.dic", "en.dic"}) {
        shipped.userFiles[name] = readWholeFile(folder / name).bytes;
    }
    // The row found is added after the committed text and does not replace it. The apostrophe
    // looks up the letters that were typed: apple is committed as 阿婆 when read as pinyin, and then
    // found as the English word.
    expectDocuments(shipped, {
                                 {"kuaile<Space>`<Space>", "快乐高兴"},
                                 {"kuaile<Space>`2", "快乐愉快"},
                                 {"czjl<Space>/<Space>", "此致敬礼此致\n敬礼！"},
                                 {"apple<Space>'<Space>", "阿婆苹果"},
                                 // Nothing found: the mark, as it always was.
                                 {"zhongguoren<Space>`", "中国人·"},
                                 {"nihao<Space>,", "你好，"},
                                 {"nihao<Space>.", "你好。"},
                                 {"xi<Space>'", "西‘"},
                                 // Only right after the commit.
                                 {"kuaile<Space>a<Backspace>`", "快乐·"},
                                 {"kuaile<Space><Left>`", "快·乐"},
                                 {"kuaile<Space><Shift>`", "快乐`"},
                                 // The list leaves the commit as it was.
                                 {"kuaile<Space>`<Esc>", "快乐"},
                                 {"kuaile<Space>`<Backspace>`", "快乐·"},
                                 {"kuaile<Space>`hao<Space>", "快乐好"},
                                 {"kuaile<Space>`<Shift+Enter>", "快乐`"},
                             });

    Options quick = shipped;
    // The first synonym is committed without a list. Where there is none, the key still gives its
    // mark.
    quick.config.sh_grave = true;
    expectDocuments(quick, {{"kuaile<Space>`", "快乐高兴"}, {"zhongguoren<Space>`", "中国人·"}});

    // The application types a mark that the input method does not claim.
    Options western = shipped;
    // Lookups go on working with western punctuation; only the mark typed when nothing is found
    // changes.
    western.config.punctuation_chinese = false;
    expectDocuments(western, {
                                 {"kuaile<Space>`<Space>", "快乐高兴"},
                                 {"nihao<Space>,", "你好,"},
                                 {"kuaile<Space>a<Backspace>`", "快乐`"},
                             });
}

TEST(ListWindows, TakeEachOthersPlace) {
    // The first pair spells out its type, so that the second can be given in bare braces.
    for (const auto& [theme, name] : {std::pair(Theme::Light, "light"), {Theme::Dark, "dark"}}) {
        Scenario scenario(withDictionaries({.theme = theme}));
        scenario.type("nihao<Space>!zhongguo");
        EXPECT_TRUE(findWindow(L"ZAVUCandidateWindow"));
        scenario.screenshot(formatText("candidates-%s", name));

        // Esc drops zhongguo first, so the comma applies to hao alone.
        scenario.type("<Esc>hao,");
        EXPECT_FALSE(findWindow(L"ZAVUCandidateWindow"));
        EXPECT_TRUE(findWindow(L"ZAVUAuxDictWindow"));
        scenario.screenshot(formatText("auxiliary-%s", name));

        scenario.type("<Space>");
        EXPECT_FALSE(findWindow(L"ZAVUAuxDictWindow"));
    }
}

}  // namespace
}  // namespace zavu::host
