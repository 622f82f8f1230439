/*
 * Writes dictionaries and configurations into a Scenario's user folder as other editors might
 * leave them, types keys at the input method, and checks both the committed text and the files
 * afterwards. Several tests hold the original bytes in a local string, so that the file on disk
 * can be compared with them byte for byte. What the program may do to such a file is narrow: it
 * appends learned words, raises the weight of a used phrase, and keeps a file it cannot decode
 * under another name.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "tests/scenarios/scenario.h"

// Files that the user, or another editor, wrote into the user data folder.
namespace zavu::host {
namespace {

using testing::HasSubstr;

constexpr std::string_view kLearnedWords[] = {
    "ni3hao3\t你好\t20\t20000", "zhong1guo2\t中国\t15\t20001", "shi4jie4\t世界\t12\t20002"};

// Gives ceshi a conversion that can then be learned. The word list joins syllables with a hyphen,
// the learning file does not, so ce4-shi4 is looked for as ce4shi4 after the save.
const std::string kTestWord = "测试 ce4-shi4 100 n\n";

TEST(HandEditedFiles, EveryLearnedWordOfAFileWithLoneCarriageReturnsIsKept) {
    std::string file;
    // No line feed occurs in the file, so a reader that splits only at those would see one long
    // line and lose words.
    for (const std::string_view line : kLearnedWords) file.append(line) += '\r';
    Scenario scenario({.moreWords = kTestWord, .userFiles = {{"user_dict.txt", file}}});
    EXPECT_EQ(scenario.type("ceshi<Space>"), "测试");
    const std::string saved = scenario.userFile("user_dict.txt");
    // Pieces are searched for instead of the whole text, which leaves the order of the rows and
    // the line ending of the new file open.
    for (const std::string_view line : kLearnedWords) EXPECT_THAT(saved, HasSubstr(line));
    EXPECT_THAT(saved, HasSubstr("ce4shi4\t测试\t"));
}

TEST(HandEditedFiles, EveryLineOfALearningFileStaysAsItStoodWhenAWordIsLearned) {
    // None of these has the four tab-separated fields of a learned word: a comment, a row of two
    // fields, one of five, and one with spaces for tabs. Writing the file anew from parsed entries
    // would lose or reshape them.
    const std::string lines[] = {"# my own words", "ce4shi4\t测试",
                                 "wo3men\t我们\t50\t20000\textra", "ha1ha1 哈哈 30"};
    for (const std::string_view end : {"\n", "\r\n"}) {
        std::string file;
        for (const std::string& line : lines) file.append(line).append(end);
        Scenario scenario({.userFiles = {{"user_dict.txt", file}}});
        EXPECT_EQ(scenario.type("shijie<Space>"), "世界");
        const std::string saved = scenario.userFile("user_dict.txt");
        EXPECT_TRUE(saved.starts_with(file)) << saved;
        // The new row must begin right where the old text ends, which works because the last old
        // line was closed with its line ending too.
        EXPECT_THAT(saved.substr(file.size()), testing::StartsWith("shi4jie4\t世界\t"));
    }
}

TEST(HandEditedFiles, ALearningFileInUtf16WithoutAMarkIsReadAndStaysInIt) {
    for (const auto encoding :
         {TextEncoding::Utf16LittleEndianUnmarked, TextEncoding::Utf16BigEndianUnmarked}) {
        const std::string file = encodeText("ni3hao3\t你好\t100\t20800\n", encoding);
        Scenario scenario({.userFiles = {{"user_dict.txt", file}}});
        EXPECT_EQ(scenario.type("shijie<Space>"), "世界");
        const std::string saved = scenario.userFile("user_dict.txt");
        EXPECT_TRUE(saved.starts_with(file));
        // The prefix check covers only the old bytes. Decoding the whole shows that the appended
        // row is in the same byte order, since a UTF-8 row at the end would not decode with the
        // rest.
        const std::optional<DecodedText> text = decodeText(saved, Utf8Bytes::WellFormed);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->encoding, encoding);
        EXPECT_THAT(text->text, testing::StartsWith("ni3hao3\t你好\t100\t20800\nshi4jie4\t世界\t"));
    }
}

TEST(HandEditedFiles, AConfigurationInUtf16WithoutAMarkIsRead) {
    for (const auto encoding :
         {TextEncoding::Utf16LittleEndianUnmarked, TextEncoding::Utf16BigEndianUnmarked}) {
        const std::string file = encodeText(
            "{\r\n  \"input\":{\"mode\":\"quanpin\",\"english\":true},\r\n"
            "  \"candidates\":{\"row_max\":8,\"auto_commit\":true}\r\n}\r\n",
            encoding);
        Scenario scenario({.userFiles = {{"config.json", file}}});
        // With english on, the keys arrive as typed. Under the defaults the same keys give 你好, so
        // this result proves that the file was read.
        EXPECT_EQ(scenario.type("nihao<Space>"), "nihao ");
        EXPECT_TRUE(scenario.savedConfig().english);
        const std::optional<DecodedText> saved =
            decodeText(readWholeFile(scenario.userPath("config.json")).bytes);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->encoding, encoding);
    }
}

TEST(HandEditedFiles, AConfigurationValueOnTheLineAfterItsColonIsRead) {
    Scenario scenario({.userFiles = {{"config.json",
                                      "{\r\n  \"input\": {\r\n    \"english\":\r\n      true\r\n"
                                      "  }\r\n}\r\n"}}});
    EXPECT_EQ(scenario.type("nihao<Space>"), "nihao ");
    // The file starts with true, so the first switch shows that the value on its own line is found
    // and replaced, and the second that the replaced text can be read and changed again.
    scenario.type("<Shift>");
    EXPECT_FALSE(scenario.savedConfig().english);
    scenario.type("<Shift>");
    EXPECT_TRUE(scenario.savedConfig().english);
}

TEST(HandEditedFiles, CustomPhrasesAreReadWhereverTheFileWasJoinedAndCommentsBegin) {
    // The second EF BB BF stands before czjl, as when two marked files are joined end to end.
    // Taken as part of the code it would keep czjl from being found. The literal is broken after
    // it because c is a hexadecimal digit and would extend the escape.
    Scenario scenario(
        {.userFiles = {{"user1.dic",
                        "\xEF\xBB\xBFzavu\tlxpy\t10\n岚杏拼音\n\n\n\xEF\xBB\xBF"
                        "czjl\t10\n此致\n敬礼！\n\n\nweb\t10\n见 http://a.cn // site\n\n\n"
                        "nh\t10\n你好 // greeting\n"}}});
    EXPECT_EQ(scenario.type("czjl/<Space>"), "此致\n敬礼！");
    scenario.host().editor().setText("");
    EXPECT_EQ(scenario.type("web/<Space>"), "见 http://a.cn");
    scenario.host().editor().setText("");
    EXPECT_EQ(scenario.type("nh/<Space>"), "你好");
}

TEST(HandEditedFiles, AUseOfACustomPhraseChangesOnlyItsWeight) {
    // Lone carriage returns, a mixture of endings, and a last line without one. The phrase is
    // committed with plain line feeds in each case, while the file keeps its own.
    const std::string_view files[] = {
        "zavu\t10\r岚杏拼音\r\r\rczjl\t10\r此致\r敬礼！\r",
        "zavu\t10\r\n岚杏拼音\n\r\r\nczjl\t10\n此致\r敬礼！\r\n",
        "zavu\t10\n岚杏拼音\n\n\nczjl\t10\n此致\n敬礼！",
    };
    for (const std::string_view file : files) {
        Scenario scenario({.userFiles = {{"user1.dic", std::string(file)}}});
        EXPECT_EQ(scenario.type("czjl/<Space>"), "此致\n敬礼！");
        std::string expected(file);
        // The seven characters of the code, the tab and 10 become as many with 11, so nothing
        // after them moves. The weight of zavu stays 10.
        expected.replace(expected.find("czjl\t10"), 7, "czjl\t11");
        EXPECT_EQ(scenario.userFile("user1.dic"), expected);
    }
}

TEST(HandEditedFiles, ALearningFileThatCannotBeReadIsKeptAndANewOneLearns) {
    // UTF-16 cut short by a byte.
    std::string unreadable =
        encodeText("ni3hao3\t你好\t20\t20000\r\n", TextEncoding::Utf16LittleEndian);
    // An odd number of bytes cannot be whole UTF-16 units.
    unreadable.pop_back();
    Scenario scenario({.moreWords = kTestWord, .userFiles = {{"user_dict.txt", unreadable}}});
    EXPECT_EQ(scenario.type("ceshi<Space>"), "测试");
    const Path kept = keptAsideName(scenario.userPath("user_dict.txt"), kUnreadableMark);
    EXPECT_EQ(readWholeFile(kept).bytes, unreadable);

    // After the restart the new file is the one that is read, and the copy set aside must not be
    // overwritten by it.
    scenario.restart();
    EXPECT_THAT(scenario.userFile("user_dict.txt"), HasSubstr("ce4shi4\t测试\t"));
    EXPECT_EQ(readWholeFile(kept).bytes, unreadable);
}

TEST(HandEditedFiles, AConfigurationThatCannotBeReadIsKeptBeforeTheDefaultsAreSaved) {
    // UTF-16 with and without its mark, a byte too long.
    for (const auto encoding :
         {TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndianUnmarked}) {
        const std::string unreadable = encodeText("{\"input\":{\"english\":true}}", encoding) + "!";
        Scenario scenario({.userFiles = {{"config.json", unreadable}}});
        EXPECT_EQ(scenario.type("nihao<Space>"), "你好");
        // Nothing is salvaged from the damaged text: its english setting would otherwise show here
        // and in the typed result above.
        EXPECT_EQ(scenario.savedConfig(), Config{});
        EXPECT_EQ(
            readWholeFile(keptAsideName(scenario.userPath("config.json"), kUnreadableMark)).bytes,
            unreadable);
    }
}

// config.json is read and written as JSON has it.
TEST(HandEditedFiles, ConfigurationTextsAreReadWithTheirEscapesAndSavedAsJson) {
    Scenario scenario({.userFiles = {{"config.json", R"({
  "hotkeys":{"mode":"\"","prev":"}","next":"\\","ctrl_hint":true,"vpanel_shift":1},
  "punctuation":{"chinese":True},
  "appearance":{"theme":"\u0064ark"}
})"}}});
    EXPECT_EQ(scenario.type("nihao<Space>,"), "你好，") << "Chinese punctuation is still on";
    const Config config = scenario.savedConfig();
    EXPECT_EQ(config.theme, Theme::Dark);
    EXPECT_EQ(config.hotkeys_mode.view(), "\"");
    EXPECT_EQ(config.next.view(), "\\");
    EXPECT_TRUE(config.ctrl_hint);
    EXPECT_EQ(config.vpanel_shift, 1);

    // parse throws on text that is not JSON, so the capital True cannot have been carried over
    // into the saved file.
    const nlohmann::json saved = nlohmann::json::parse(scenario.userFile("config.json"));
    EXPECT_EQ(saved["hotkeys"]["mode"], "\"");
    EXPECT_EQ(saved["hotkeys"]["prev"], "}");
    EXPECT_EQ(saved["hotkeys"]["next"], "\\");
    EXPECT_EQ(saved["hotkeys"]["ctrl_hint"], true);
    EXPECT_EQ(saved["punctuation"]["chinese"], true);
    EXPECT_EQ(saved["appearance"]["theme"], "dark");
}

}  // namespace
}  // namespace zavu::host
