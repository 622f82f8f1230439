// Every file that a person may edit by hand takes the same line ends, in any mix, in UTF-8 or
// UTF-16 with or without a byte-order mark; every entry it holds survives the next save, and so
// does every line its reader does not take, in the file's own encoding.

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/system.h"
#include "base/text.h"
#include "tests/support/temp_folder.h"
#include "userdata/aux_dict.h"
#include "userdata/config_file.h"
#include "userdata/text_board_store.h"
#include "userdata/user1_dict.h"
#include "userdata/user_dict.h"

namespace zavu {
namespace {

using testing::ElementsAre;

struct LineEnds {
    std::string_view name;
    std::vector<std::string_view> cycle;  // The ends of the lines in turn.
    bool endsLastLine = true;
};

const LineEnds kLineEnds[] = {
    {"LF", {"\n"}},
    {"CR LF", {"\r\n"}},
    {"CR", {"\r"}},
    {"mixed", {"\r\n", "\n", "\r"}},
    {"none at the end", {"\n"}, false},
};

struct Encoding {
    std::string_view name;
    TextEncoding encoding;
    bool utf8Mark = false;
};

const Encoding kEncodings[] = {
    {"UTF-8", TextEncoding::Utf8},
    {"UTF-8 with its mark", TextEncoding::Utf8, true},
    {"UTF-16 LE", TextEncoding::Utf16LittleEndian},
    {"UTF-16 BE", TextEncoding::Utf16BigEndian},
    {"UTF-16 LE without a mark", TextEncoding::Utf16LittleEndianUnmarked},
    {"UTF-16 BE without a mark", TextEncoding::Utf16BigEndianUnmarked},
};

std::string joined(std::span<const std::string_view> lines, const LineEnds& ends) {
    std::string file;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        file += lines[i];
        if (i + 1 < lines.size() || ends.endsLastLine) file += ends.cycle[i % ends.cycle.size()];
    }
    return file;
}

struct File {
    const TempFolder& folder;
    Path path;
    const LineEnds& ends;
    const Encoding& encoding;
    std::string text;  // As written, decoded.

    // The text of a file that the reader saved, which must be in the encoding it was read in.
    std::string saved(std::string_view name = {}) const {
        const std::string bytes = folder.read(name.empty() ? pathText(path.filename()) : name);
        const std::optional<DecodedText> decoded = decodeText(bytes, Utf8Bytes::WellFormed);
        if (!decoded) {
            ADD_FAILURE() << "saved in no encoding it reads: " << testing::PrintToString(bytes);
            return {};
        }
        EXPECT_EQ(decoded->encoding, encoding.encoding);
        return decoded->text;
    }
    // The text with a line added as the reader adds it: after the last line, in the first line's
    // end.
    std::string withLineAdded(std::string_view before, std::string_view line) const {
        const std::string end(ends.cycle[0]);
        return std::string(before) + (ends.endsLastLine ? "" : end) + std::string(line) + end;
    }
};

struct Reader {
    std::string_view name;
    std::vector<std::string_view> lines;
    // Reads the file, checks what it read, saves a change and checks what the saved file holds.
    std::function<void(const File&)> readAndSave;
};

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << from;
        return text;
    }
    return text.replace(at, from.size(), to);
}

// Learned words and words the user composed have one reader. Of a line it changes only the numbers
// it changed; the lines it cannot take stay as they were.
void learningFile(const File& file) {
    user_dict dict;
    dict.load(file.path);
    ASSERT_EQ(dict.size(), 4u);
    dict.learn("ce4shi4", "测试", 40);
    dict.learn("ni3hao3", "你好", 40);
    dict.learn("wo3men", "我们", 40);
    user_dict reread;
    reread.load(file.path);
    std::vector<std::string> words;
    for (const UserDictEntry& entry : reread.entries()) words.push_back(entry.word);
    EXPECT_THAT(words, ElementsAre("你好", "我们", "中国", "世界", "测试"));
    EXPECT_EQ(reread.entries()[3], (UserDictEntry{"世界", "shi4jie4", 12, 20002}));

    const unsigned today = currentDay();
    std::string expected =
        replaced(file.text, "ni3hao3\t你好\t20\t20000", formatText("ni3hao3\t你好\t23\t%u", today));
    expected = replaced(expected, "wo3men\t我们\t50\t20000\textra",
                        formatText("wo3men\t我们\t52\t%u\textra", today));
    EXPECT_EQ(file.saved(),
              file.withLineAdded(expected, formatText("ce4shi4\t测试\t43\t%u", today)));
}

// Only the weight changes; every other byte stays, line ends and all.
void customPhrases(const File& file) {
    User1Dict dict;
    dict.load(file.path);
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.entries()[0].text, "岚杏拼音");
    EXPECT_EQ(dict.entries()[1].text, "此致\n敬礼！");
    dict.recordUse("czjl", "此致\n敬礼！");
    const std::string expected = replaced(file.text, "czjl\t10", "czjl\t11");
    EXPECT_EQ(file.saved(), expected);

    // A new entry follows in the file's own line ends, even after a last line without one.
    ASSERT_TRUE(dict.add({"xz"}, "新增\n一行", 1));
    ASSERT_TRUE(dict.save(file.path));
    const std::string saved = file.saved();
    EXPECT_TRUE(saved.starts_with(expected));
    User1Dict reread;
    reread.load(file.path);
    ASSERT_EQ(reread.size(), 3u);
    EXPECT_EQ(reread.entries()[1].text, "此致\n敬礼！");
    EXPECT_EQ(reread.entries()[2].text, "新增\n一行");
    EXPECT_EQ(saved.find('\n') == std::string::npos, file.ends.cycle[0] == "\r");
}

void auxiliaryText(const File& file) {
    const auto chars = [](const AuxDict& dict) {
        std::string text;
        for (std::size_t i = 0; i < dict.size(); ++i) text.append(dict.entryAt(i).chars) += ' ';
        return text;
    };
    AuxDict imported;
    EXPECT_EQ(imported.importFromFile(file.path).added, 2);
    EXPECT_EQ(chars(imported), "苹果 香蕉 ");

    AuxDict dict;
    ASSERT_TRUE(dict.load(file.path));
    EXPECT_EQ(chars(dict), "苹果 香蕉 ");
    ASSERT_TRUE(dict.save(file.folder / "saved.txt"));
    EXPECT_THAT(file.saved("saved.txt"), testing::HasSubstr("苹果"));
    AuxDict reread;
    ASSERT_TRUE(reread.load(file.folder / "saved.txt"));
    EXPECT_EQ(chars(reread), "苹果 香蕉 ");
    EXPECT_EQ(reread.entryAt(0).reading, "píngguǒ");
}

// The comment, the blank line and the line without a text stay where they were.
void boardFile(const File& file) {
    TextBoardStore store;
    store.open(BoardTab::Snippets, file.path);
    EXPECT_THAT(store.entries(), ElementsAre(BoardEntry{"姓名", 0}, BoardEntry{"日期\n", 3}));
    ASSERT_TRUE(store.addBoardEntry("地址"));
    TextBoardStore reread;
    reread.open(BoardTab::Snippets, file.path);
    EXPECT_EQ(reread.entries(), store.entries());
    EXPECT_EQ(file.saved(), file.withLineAdded(file.text, "地址\t0"));
}

void configFile(const File& file) {
    Config config;
    ASSERT_EQ(loadConfig(config, file.path), ReadStatus::Ok);
    Config expected{.mode = InputMode::Shuangpin, .english = true, .row_max = 9};
    // Which a section without it turns off.
    expected.shuangpin_long_words = 0;
    EXPECT_EQ(config, expected);
    std::optional<FileStamp> stamp = fileStamp(file.path);
    ASSERT_TRUE(changeConfigFile(file.path, config, stamp, [](Config& c) { c.fullwidth = true; }));
    Config reread;
    ASSERT_EQ(loadConfig(reread, file.path), ReadStatus::Ok);
    Config changed = expected;
    changed.fullwidth = true;
    EXPECT_EQ(reread, changed);
    EXPECT_THAT(file.saved(), testing::HasSubstr(R"("fullwidth":true)"));
}

const Reader kReaders[] = {
    {"user_dict.txt",
     {"# my own words", "ni3hao3\t你好\t20\t20000", "ce4shi4\t测试",
      "wo3men\t我们\t50\t20000\textra", "ha1ha1 哈哈 30", "zhong1guo2\t中国\t15\t20001", "",
      "shi4jie4\t世界\t12\t20002"},
     learningFile},
    {"user1.dic",
     {"// 短语", "zavu\tlxpy\t10", "岚杏拼音", "", "", "czjl\t10", "此致", "敬礼！"},
     customPhrases},
    {"codes.txt",
     {"# 水果", "apple\t\t苹果\tpíngguǒ\t5", "", "banana\t\t香蕉\t\t3"},
     auxiliaryText},
    {"board_snippets.txt", {"// 常用", "姓名", "", "\t5", "日期\\n\t3"}, boardFile},
    {"config.json",
     {"{", R"(  "input": {"mode": "shuangpin", "english":)", "    true},",
      R"(  "candidates" : {"row_max": "7"})", "}"},
     configFile},
};

TEST(LineEnds, EveryReaderTakesEachLineEndAndEncodingAndSavesEveryLine) {
    for (const Reader& reader : kReaders) {
        for (const LineEnds& ends : kLineEnds) {
            for (const Encoding& encoding : kEncodings) {
                SCOPED_TRACE(std::string(reader.name) + ", " + std::string(ends.name) + ", " +
                             std::string(encoding.name));
                const TempFolder folder;
                const std::string text =
                    (encoding.utf8Mark ? "\xEF\xBB\xBF" : "") + joined(reader.lines, ends);
                const Path path = folder.write(reader.name, encodeText(text, encoding.encoding));
                reader.readAndSave({folder, path, ends, encoding, text});
            }
        }
    }
}

}  // namespace
}  // namespace zavu
