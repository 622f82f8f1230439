/*
 * Checks the user dictionary through its file: a test writes a small text, loads it, then looks at
 * the entries in memory, at the answers to lookups, or at the bytes the file holds after a change.
 * Learning, decay and removal are expected in the file at once, with no save call between.
 * Learning stamps an entry with the current day, so the expected text is built with that day.
 */
#include "userdata/user_dict.h"

#include <gmock/gmock.h>

#include "base/system.h"
#include "base/text.h"
#include "tests/support/temp_folder.h"

namespace zavu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The framework makes a new fixture for each test. The folder is declared before the dictionary,
// so it is built first and outlives it.
class UserDict : public testing::Test {
protected:
    void load(std::string_view text) { dict.load(folder.write("user.txt", text)); }

    static std::vector<std::string> words(std::span<const UserDictEntry* const> matches) {
        std::vector<std::string> result;
        for (const UserDictEntry* entry : matches) result.push_back(entry->word);
        return result;
    }

    TempFolder folder;
    user_dict dict;
};

TEST_F(UserDict, ReadsWhatItCanOfEachLine) {
    // 吧 has no third field and gives no entry. 从 has x for a frequency, read as 0, and its day 7
    // is taken despite the blank before it and the extra field after. 99999999999 does not fit in
    // 32 bits and becomes 4294967295. 饿 is found behind two byte order marks and without a line
    // end.
    load(
        "a\t啊\t12\r\nb\t吧\n\nc\t从\tx\t 7\tmore\nd\t的\t99999999999\t3\n\xEF\xBB\xBF\xEF\xBB\xBF"
        "e\t饿\t5");
    EXPECT_THAT(
        dict.entries(),
        ElementsAre(UserDictEntry{"啊", "a", 12, 0}, UserDictEntry{"从", "c", 0, 7},
                    UserDictEntry{"的", "d", 4294967295, 3}, UserDictEntry{"饿", "e", 5, 0}));
}

TEST_F(UserDict, AUtf16FileIsReadAndRewrittenInItsOwnEncodingAndOneInAnUnknownOneKeptAside) {
    for (const auto encoding :
         {TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian,
          TextEncoding::Utf16LittleEndianUnmarked, TextEncoding::Utf16BigEndianUnmarked}) {
        load(encodeText("nihao\t你好\t12\t3\r\n", encoding));
        EXPECT_THAT(dict.entries(), ElementsAre(UserDictEntry{"你好", "nihao", 12, 3}));
        dict.learn("nihao", "你好", 0);
        EXPECT_EQ(folder.read("user.txt"),
                  encodeText(formatText("nihao\t你好\t15\t%u\r\n", currentDay()), encoding));
    }

    // Stray bytes that begin the file once a line the program drops is gone read as before.
    load("x\n\xFF\xFEzi\t字\t4\t3\n");
    dict.learn("nihao", "你好", 0);
    const auto learned = dict.entries();
    load(folder.read("user.txt"));
    EXPECT_EQ(dict.entries(), learned);

    // What it holds stays as it was beside a new file, which learns from then on.
    // UTF-32, UTF-16 cut short, and UTF-8 with a NUL that is no part of UTF-16.
    const std::string unreadable[] = {
        std::string("\xFF\xFE\0\0n\0\0\0", 8), "\xFF\xFEn",
        std::string("ni3hao3\t你好\t20\t20000\nzhong1guo2\t中国\t15\t20001\n\0", 52)};
    // The attempt number goes up with each text because the files kept aside earlier still hold
    // the lower names. The lengths 8 and 52 are given so that the strings keep their NULs: the two
    // lines of the last take 24 and 27 bytes, and the NUL one more.
    for (int attempt = 1; const std::string& unknown : unreadable) {
        load(unknown);
        ASSERT_TRUE(dict.keptAside());
        EXPECT_EQ(*dict.keptAside(),
                  keptAsideName(folder / "user.txt", kUnreadableMark, attempt++));
        EXPECT_EQ(readWholeFile(*dict.keptAside()).bytes, unknown);
        EXPECT_TRUE(dict.readWhole());
        dict.learn("ce4shi4", "测试", 0);
        EXPECT_EQ(folder.read("user.txt"), formatText("ce4shi4\t测试\t3\t%u\n", currentDay()));
    }
}

TEST_F(UserDict, LearningRaisesRareWordsFastestAndReachesTheFile) {
    load("");
    const std::pair<std::uint32_t, std::uint32_t> steps[] = {
        {40, 43}, {41, 43}, {100, 102}, {101, 102}, {4294967295, 4294967295}};
    std::string file;
    // Each base is a new word of its own, so the gains can be read off: 3 at 40, 2 at 41 and 100,
    // 1 at 101, and none at the 32-bit maximum, where adding would wrap round.
    for (const auto& [base, learned] : steps) {
        const std::string word = std::to_string(base);
        dict.learn("ci2", word, base);
        file += formatText("ci2\t%u\t%u\t%u\n", base, learned, currentDay());
    }
    EXPECT_EQ(folder.read("user.txt"), file);
    // The word exists already, so its stored 43 counts and the 7 passed in does not: 43 + 2 = 45.
    dict.learn("ci2", "40", 7);
    EXPECT_EQ(dict.frequencyOf("ci2", "40"), 45u);
}

TEST_F(UserDict, LookupTakesWholeKeysAndLookupPrefixTheirBeginnings) {
    load("ni3hao3\t你好\t5\nnihao\t拟好\t9\nni3\t你\t7\nni2\t泥\t7\nna4\t那\t1\n");
    EXPECT_THAT(words(dict.lookup("nihao", 10)), ElementsAre("拟好", "你好"));
    EXPECT_THAT(words(dict.lookup("ni3hao3", 10)), ElementsAre("你好"));
    EXPECT_THAT(dict.lookup("nih", 10), IsEmpty());
    EXPECT_THAT(dict.lookup("", 10), IsEmpty());
    // 你 and 泥 both have 7 and come in file order; 你好 with 5 would be fourth and is cut off.
    EXPECT_THAT(words(dict.lookupPrefix("ni", 3)), ElementsAre("拟好", "你", "泥"));
    EXPECT_THAT(words(dict.lookupPrefix("ni3", 10)), ElementsAre("你", "你好"));
    EXPECT_THAT(words(dict.lookupPrefix("", 2)), ElementsAre("拟好", "你"));

    // The orders that were just cached follow a change.
    dict.learn("ni2", "泥", 0);
    dict.learn("ni4", "逆", 40);
    // 泥 goes from 7 to 10 and so passes 你 at 7 and 拟好 at 9, while 逆 enters at 43.
    EXPECT_THAT(words(dict.lookup("ni", 10)), ElementsAre("逆", "泥", "你"));
    EXPECT_THAT(words(dict.mostFrequent(2)), ElementsAre("逆", "泥"));
}

TEST_F(UserDict, TheZeroOfANeutralSyllableIsNoLetterOfTheKey) {
    load("ni3men0hao3\t你们好\t5\n");
    EXPECT_THAT(words(dict.lookup("nimenhao", 10)), ElementsAre("你们好"));
    EXPECT_THAT(words(dict.lookupPrefix("nimen", 10)), ElementsAre("你们好"));
    EXPECT_EQ(dict.frequencyOf("ni3men2hao3", "你们好"), 5u);
}

TEST_F(UserDict, OnlyATonedKeyFindsAWordUnderItsOtherTonings) {
    load("ni3hao3\t你好\t5\nnihao\t你好\t9\nma1\t妈\t3\n");
    EXPECT_EQ(dict.frequencyOf("nihao", "你好"), 9u);
    // No entry has this exact key, and the answer is the 5 of the toned ni3hao3, not the 9 of
    // nihao.
    EXPECT_EQ(dict.frequencyOf("ni2hao3", "你好"), 5u);
    EXPECT_EQ(dict.frequencyOf("ma", "妈"), 0u);
    EXPECT_TRUE(dict.hasWord("妈"));
    EXPECT_FALSE(dict.hasWord("马"));
}

TEST_F(UserDict, RemovingTheLastWordEmptiesTheFile) {
    load("ni3hao3\t你好\t5\nnihao\t你好\t9\n");
    EXPECT_FALSE(dict.remove("ni", "你好"));
    // Case is ignored, and a key without tones takes the ni3hao3 entry along with nihao. The ni
    // above removes nothing, since it is only a beginning of the key.
    EXPECT_TRUE(dict.remove("NIHAO", "你好"));
    EXPECT_FALSE(dict.hasWord("你好"));
    EXPECT_EQ(folder.read("user.txt"), "");
}

TEST_F(UserDict, AChangeRewritesOnlyTheNumbersItChangedAndRemovesOnlyTheLinesOfItsWords) {
    load(
        "# 我的词\r\nzi\t字\t300 // 常用\r\nni3\t你\t 0200\t5\tmore\r\nx\t\r\nye\t也\t500\r"
        "\nhao\t好\t90\t7\r\n");
    // The part of a frequency above 88 is multiplied by the factor: 300 gives 88 + 212 * 0.5 =
    // 194, and 90 gives 89. In 0200 the leading zero goes with the old digits, while the blank
    // before them stays.
    dict.decay(0.5);
    EXPECT_EQ(folder.read("user.txt"),
              "# 我的词\r\nzi\t字\t194 // 常用\r\nni3\t你\t 144\t5\tmore\r\nx\t\r\nye\t也\t294\r"
              "\nhao\t好\t89\t7\r\n");

    // The lines of an erased word go, and with them no line end that parted two others.
    EXPECT_TRUE(dict.remove("zi", "字"));
    EXPECT_TRUE(dict.remove("hao", "好"));
    dict.learn("ye", "也", 0);
    EXPECT_EQ(folder.read("user.txt"),
              formatText("# 我的词\r\nni3\t你\t 144\t5\tmore\r\nx\t\r\nye\t也\t295\t%u\r\n",
                         currentDay()));
    // A lone CR and the LF of the blank line after the erased one stay two line ends.
    load("x\t字\t1\t2\ry\t也\t3\t4\n\nz\t在\t5\t6\n");
    EXPECT_TRUE(dict.remove("y", "也"));
    EXPECT_EQ(folder.read("user.txt"), "x\t字\t1\t2\r\n\nz\t在\t5\t6\n");
}

TEST_F(UserDict, TheOldestAreListedAndRemovedInOneOrder) {
    load("a\t啊\t1\t9\nb\t吧\t2\t4\na\t啊\t3\t4\nc\t从\t4\t1\n");
    // The days are 9, 4, 4 and 1, so entry 3 is the oldest, and of the two with day 4 entry 1
    // comes first.
    EXPECT_THAT(dict.oldestEntries(9), ElementsAre(3, 1, 2, 0));
    EXPECT_THAT(dict.oldestEntries(-1), IsEmpty());
    EXPECT_THAT(dict.displayList(2), ElementsAre("c  从  (频率:4)", "b  吧  (频率:2)"));
    // Entry 0 has the same key and word as entry 2 and stays, so removal goes by index and not by
    // word; 7 lies past the end and hits no entry.
    EXPECT_EQ(dict.removeIndexes(std::vector{2, 7, 3}), 3);
    EXPECT_EQ(folder.read("user.txt"), "a\t啊\t1\t9\nb\t吧\t2\t4\n");
}

TEST_F(UserDict, HighFrequenciesAreFoundAndDecay) {
    EXPECT_EQ(dict.topMinFrequency(0.03), 0u);
    std::string text;
    for (int i = 1; i <= 100; ++i) text += formatText("a\t%d\t%d\n", i, i);
    load(text);
    EXPECT_EQ(dict.topMinFrequency(0.03), 98u);
    // 88 + 12 * 0.93 = 99.16 is cut to 99, and 88.93 to 88, while 87 is not above 88 and stays.
    dict.decay(0.93);
    EXPECT_EQ(dict.frequencyOf("a", "100"), 99u);
    EXPECT_EQ(dict.frequencyOf("a", "89"), 88u);
    EXPECT_EQ(dict.frequencyOf("a", "87"), 87u);
}

}  // namespace
}  // namespace zavu
