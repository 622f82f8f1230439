/*
 * Checks how keys choose candidates, turn pages, build new words and lift learned ones, by typing
 * into a running host and comparing the document. Table tests go through expectDocuments, which
 * gives each row a fresh scenario, so nothing learned in one row reaches the next. Tests about
 * stored words keep one Scenario instead and restart it or read its user files between inputs.
 * Many expected texts follow from the frequencies in the dictionary rows, where the higher number
 * comes first.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "tests/scenarios/scenario.h"

namespace zavu::host {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr Config kShuangpin = {.mode = InputMode::Shuangpin};

// The candidate of that rank, from 1, among the 130 characters that `withLongList` reads as "ji".
std::string ji(int rank) {
    // Neighbouring code points give distinct characters without a table: rank 1 is U+5201, the one
    // after 刀, and rank 130 is U+5282.
    return toUtf8(static_cast<char32_t>(U'刀' + rank));
}

Options withLongList(const Config& config = {}) {
    Options options{.config = config};
    for (int rank = 1; rank <= 130; ++rank) {
        // The head of a list is arranged by tone, which in this order changes nothing.
        const int tone = (rank - 1) % 4 + 1;
        // The frequency falls from 299 for rank 1 to 170 for rank 130, which makes the rank the
        // place in the list.
        options.moreWords += formatText("%s ji%d %d n\n", ji(rank).c_str(), tone, 300 - rank);
    }
    return options;
}

std::string repeated(std::string_view keys, std::size_t times) {
    return join(std::vector(times, std::string(keys)));
}

// For hao the list is 好, 豪, 号, at 120, 90 and 60. Two steps right and one left therefore end on 豪,
// and 8 names no candidate, so the input stays and Space still takes 好. In the last row the caret
// goes back between 你 and 好, and the next two words land there.
TEST(Selection, CommitsTheChosenCandidate) {
    expectDocuments({}, {
                            {"nihao<Space>shijie<Space>", "你好世界"},
                            {"hao2", "豪"},
                            {"hao<Num3>", "号"},
                            {"hao<Right><Right><Left><Space>", "豪"},
                            {"hao8<Space>", "好"},
                            {"haoy<Space>", "号"},
                            {"nihao<Click 1>", "你好"},
                            {"hao<Click 3>", "号"},
                            {"zhongguo9zhongguo0", "中国"},
                            {"woaizhongguo<Space>", "我爱中国"},
                            {"v3+4<Space>", "7"},
                            {"v7/2b v6*8<Space>", "3.500 48"},
                            {"nihao<Space><Left>wo<Space>ai<Space>", "你我爱好"},
                        });
}

// The longest syllable would take the n or g that begins the next one: men gong read as meng o.
TEST(Selection, FindsTonesTypedAfterSyllablesThatEndInNOrNg) {
    // The rows spell some syllables differently from the keys: uan is typed wan, and iuan is typed
    // yuan.
    const Options options = {.moreWords = R"(
        公司 gong1-si1 100 n
        工作 gong1-zuo4 100 v
        你们 ni3-men 100 r
        他们 ta1-men 100 r
        完善 uan2-shan4 60 v
        晚上 uan3-shang4 90 t
        员工 iuan2-gong1 80 n
        他 ta1 100 r
        公 gong1 80 n
        工 gong1 70 n
    )"};
    // A letter after a syllable gives its tone: v the first, as in gongv for gong1, and y the
    // fourth, as in zuoy for zuo4. One g separates two readings: wanshanggong is wan shang gong
    // and gives 晚上, while wanshangong has to be split as wan shan gong and gives 完善.
    expectDocuments(options, {
                                 {"womengongvsiv<Space>", "我们公司"},
                                 {"womengongsiv<Space>", "我们公司"},
                                 {"womengongvsi<Space>", "我们公司"},
                                 {"nimengongzuoy<Space>", "你们工作"},
                                 {"tavmengongvzuoy<Space>", "他们工作"},
                                 {"wanshanggongzuoy<Space>", "晚上工作"},
                                 {"wanshangongzuoy<Space>", "完善工作"},
                                 {"yuangongv<Space>", "员工"},
                             });
}

// Three dictionary words begin with 中国 and go on: 中国人 at 90, 中国画 at 60 and 中国人民 at 40. The panel
// lists them in that order; Enter takes the first, and Shift with a digit or a click takes the row
// of that number.
TEST(Selection, CommitsTheChosenRowOfTheBottomPanel) {
    expectDocuments({}, {
                            {"zhongguo<Enter>", "中国人"},
                            {"zhongguo<Shift+3>", "中国人民"},
                            {"zhongguo<Row 1>", "中国人"},
                            {"zhongguo<Row 2>", "中国画"},
                        });
}

// Twelve long words under zhongguo: the bottom panel shows nine of them and then three.
Options withLongBottomList(const Config& config) {
    Options options{.config = config};
    const char* const syllables[] = {"jia",  "bing", "ding", "geng", "gui", "zi",
                                     "chou", "kai",  "lan",  "mao",  "pan", "tang"};
    for (int row = 0; row < 12; ++row) {
        // The words differ in their last character, which counts up from 甲, and their frequencies
        // fall from 300 to 289. That puts them ahead of 中国人 at 90 and keeps the row order
        // predictable.
        options.moreWords += formatText("中国%s zhong1-guo2-%s1 %d n\n",
                                        toUtf8(static_cast<char32_t>(U'甲' + row)).c_str(),
                                        syllables[row], 300 - row);
    }
    return options;
}

TEST(Selection, DigitsPickOnlyTheRowsOnTheScreen) {
    // Past the ninth row, or the last one shown, Shift and the digit are the punctuation mark.
    for (const auto& [config, keys] :
         {std::pair(Config{}, std::string("zhongguo")),
          {Config{.mode = InputMode::Shuangpin, .shuangpin_long_words = 9}, "zhjgo"}}) {
        SCOPED_TRACE(keys);
        // The ninth row is eight code points after 甲, 町. After ] the second row shown is the
        // eleventh word, ten after 甲, 甼. Shift+0 has no row on either screen, so the typed letters
        // are committed with ） behind them.
        expectDocuments(withLongBottomList(config), {
                                                        {keys + "<Shift+9>", "中国町"},
                                                        {keys + "<Shift+0>", keys + "）"},
                                                        {keys + "]<Shift+2>", "中国甼"},
                                                        {keys + "]<Shift+0>", keys + "）"},
                                                    });
    }
}

// No scenario word goes on from hao, so Enter finds no bottom row to take and commits the letters.
// The = key commits the letters even for zhongguo, where Enter would have taken 中国人. Once Esc has
// dropped the input, 1 is an ordinary digit for the document.
TEST(Selection, EditsOrGivesUpTheInput) {
    expectDocuments({}, {
                            {"hao<Enter>", "hao"},
                            {"zhongguo=", "zhongguo"},
                            {"Hao=", "Hao"},
                            {"nihaoma<Backspace><Delete><Space>", "你好"},
                            {"hao<Esc>1", "1"},
                            {"12h<Backspace><Backspace>", "1"},
                            {"1<Space>2<Enter>3", "1 2\n3"},
                        });
}

// A tone key takes a Backspace of its own: hpy is 号, and without the y, hp is 好 again. Two
// Backspaces after the two keys lx empty the input, so the 1 that follows goes into the document.
TEST(Selection, BackspaceTakesBackOneShuangpinKey) {
    expectDocuments({.config = kShuangpin}, {
                                                {"nihp<Space>", "你好"},
                                                {"nv<Backspace>i<Space>", "你"},
                                                {"hpy<Backspace><Space>", "好"},
                                                {"hpylx<Backspace><Backspace><Space>", "号"},
                                                {"lx<Backspace><Backspace>1", "1"},
                                                {"bv<Backspace><Backspace>1", "1"},
                                            });
}

// Pages hold eight, and the list first reaches to 100, so its thirteenth page starts at 97 and has
// four candidates. [ on the first page wraps round to it. Going forward from there brings in the
// rest: thirteen ] lead to 101, three more to 125, and the seventeenth back to 1.
TEST(Paging, ReachesEveryCandidate) {
    // Eight Rights turn the page, so 1 means candidate 9. Eight Downs move the page along by one
    // candidate instead: it shows 2 to 9, so 1 means candidate 2, while Space takes the
    // highlighted 9. In the last row the first backslash narrows the list to ji and the second
    // turns its page.
    expectDocuments(withLongList(), {
                                        {"ji]<Space>", ji(9)},
                                        {"ji<PageDown><PageDown><PageUp>2", ji(10)},
                                        {"ji]<Click 8>", ji(16)},
                                        {"ji[<Space>", ji(97)},
                                        {"ji<End><Space>", ji(100)},
                                        {"ji]<Home><Space>", ji(1)},
                                        {"ji<Tab><Tab><Shift+Tab><Space>", ji(2)},
                                        {"ji" + repeated("<Right>", 8) + "1", ji(9)},
                                        {"ji" + repeated("<Down>", 8) + "1", ji(2)},
                                        {"ji" + repeated("<Down>", 8) + "<Space>", ji(9)},
                                        {"ji" + repeated("]", 13) + "<Space>", ji(101)},
                                        {"ji" + repeated("]", 13) + "<End><Space>", ji(130)},
                                        {"ji" + repeated("]", 17) + "<Space>", ji(1)},
                                        {"jihao\\\\<Space><Esc>", ji(9)},
                                    });
}

TEST(Paging, FollowsTheSettings) {
    // Forward twice and back once ends on the second page, where 1 is candidate 9.
    expectDocuments(withLongList({.page_keys = PageKeys::MinusPlus}), {{"ji==-1", ji(9)}});
    expectDocuments(withLongList({.page_keys = PageKeys::CommaPeriod}), {{"ji..,1", ji(9)}});
    // With eight on a page the digit 9 would have no candidate.
    expectDocuments(withLongList({.row_max = 9}), {{"ji9", ji(9)}});
}

TEST(Paging, ModifiedDigitsPickOnlyFromThePageShown) {
    // Eight on a page, and the first nine of them learned in the order of the list.
    Options options = withLongList();
    for (int rank = 1; rank <= 9; ++rank) {
        options.userFiles["user_dict.txt"] +=
            formatText("ji%d\t%s\t5\t1\n", (rank - 1) % 4 + 1, ji(rank).c_str());
    }
    expectDocuments(options, {
                                 {"ji<Shift+9>", "ji（"},
                                 {"ji<Ctrl+9>", ji(1)},
                                 {"ji]<Shift+1>", ji(9)},
                                 {"ji]<Ctrl+1>", ji(9) + "(ji)"},
                                 {"ji]<Shift+0>", "ji）"},
                                 {"ji]0", ji(9)},
                             });

    Scenario scenario(options);
    // Ctrl+Shift and a digit forget a learned word. Nothing stands at 9 on the first page, so the
    // ninth learned word has to survive; after ] it stands at 1 and is removed.
    scenario.type("ji<Ctrl+Shift+9><Esc>");
    EXPECT_THAT(scenario.userFile("user_dict.txt"), HasSubstr(ji(9)));
    scenario.type("ji]<Ctrl+Shift+1><Esc>");
    EXPECT_THAT(scenario.userFile("user_dict.txt"), Not(HasSubstr(ji(9))));
}

// The backslash narrows the list to the first syllable's characters, by frequency.
TEST(WordCreation, StoresAWordThatIsFoundAgainAfterARestart) {
    for (const auto& [config, keys] : {std::pair(Config{}, "haoma"), {kShuangpin, "hpma"}}) {
        SCOPED_TRACE(keys);
        Scenario scenario({.config = config});
        scenario.type(keys);
        // The third character for hao is 号. It goes into the document at once, and ma stays as
        // input with 马 at 90 and 妈 at 80, so the 2 that follows takes 妈 and completes the word.
        EXPECT_EQ(scenario.type("\\3"), "号");
        EXPECT_EQ(scenario.type("2"), "号妈");
        EXPECT_THAT(scenario.userFile("user_created.txt"), HasSubstr("hao4ma1\t号妈\t"));

        // The new host has to read the word from the file, as nothing of the old one is left in
        // memory.
        scenario.restart();
        scenario.type(keys);
        EXPECT_EQ(scenario.type("<Space>"), "号妈");

        scenario.type(keys);
        scenario.type("<Ctrl+Shift+1>");
        EXPECT_THAT(scenario.userFile("user_created.txt"), Not(HasSubstr("号妈")));
    }
}

// Ctrl and a digit show the tones that the word was stored with; the inline annotation only follows
// typed tones.
TEST(WordCreation, AWordKeepsItsNeutralSyllablesAndIsAnnotatedOnlyForTypedTones) {
    Scenario scenario;
    scenario.type("womenhao21<Enter>");
    // The 0 after men marks the neutral syllable. The two digits have finished the word by the
    // time Enter is typed, so Enter starts the new line that the next check expects.
    EXPECT_THAT(scenario.userFile("user_created.txt"), HasSubstr("uo3men0hao3\t我们好\t"));
    EXPECT_THAT(scenario.type("wmh<Ctrl+1>"), EndsWith("\n我们好(wǒmenhǎo)"));
    // The bracket closes the annotation of the word before, so this match proves that the new
    // word, typed without tones, got none. The x in the next line is a typed third tone and brings
    // the annotation back.
    EXPECT_THAT(scenario.type("<Ctrl+Shift+/>womenhao<Space>"), EndsWith(")我们好"));
    EXPECT_THAT(scenario.type("womenhaox<Space>"), EndsWith("我们好我们好(wǒmenhǎo)"));
}

TEST(WordCreation, ALongShuangpinInputIsTakenPieceByPiece) {
    const std::string keys = repeated("hp", 16);
    // Each \1 takes 好 for the first syllable still waiting, so sixteen syllables need sixteen of
    // them.
    expectDocuments({.config = kShuangpin}, {{keys + repeated("\\1", 16), repeated("好", 16)}});
}

TEST(WordCreation, EscKeepsThePiecesAndStoresNothing) {
    Scenario scenario;
    // 号 is already in the document when Esc drops the remaining ma, and 1 then arrives as a plain
    // digit.
    EXPECT_EQ(scenario.type("haoma\\3<Esc>1"), "号1");
    EXPECT_THAT(scenario.userFile("user_created.txt"), Not(HasSubstr("号")));
}

TEST(WordCreation, TheRestKeepsItsSyllablesAndItsTail) {
    // Without its apostrophe the rest could be read as the single syllable of 先. The next check
    // has an unfinished zh at the end, which must still be there after the first piece is taken.
    expectDocuments({}, {{"woxi'an\\1<Space>", "我西安"}});
    EXPECT_THAT(Scenario().type("haomazh\\1="), EndsWith("zh"));
}

TEST(Learning, LiftsAWordThatIsChosenOftenAndRemembersIt) {
    Scenario scenario;
    // 马 at 90 leads 妈 at 80. After the backslash the order goes by frequency, so 2 still names 妈
    // while learning lifts it in the ordinary list.
    scenario.type(repeated("ma\\2", 10));
    scenario.restart();
    EXPECT_EQ(scenario.type("ma<Space>"), "妈");
}

}  // namespace
}  // namespace zavu::host
