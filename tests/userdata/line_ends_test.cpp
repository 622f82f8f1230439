// Every file that a person may edit by hand takes the same line ends, in any mix, and every entry
// it holds survives the next save.

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

std::string joined(std::span<const std::string_view> lines, const LineEnds& ends) {
    std::string file;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        file += lines[i];
        if (i + 1 < lines.size() || ends.endsLastLine) file += ends.cycle[i % ends.cycle.size()];
    }
    return file;
}

struct Reader {
    std::string_view name;
    std::vector<std::string_view> lines;
    // Reads the file, checks what it read, saves a change and checks what the saved file holds.
    std::function<void(const TempFolder&, const Path&, const LineEnds&)> readAndSave;
};

// Learned words and words the user composed have one reader.
void learningFile(const TempFolder&, const Path& path, const LineEnds&) {
    user_dict dict;
    dict.load(path);
    ASSERT_EQ(dict.size(), 3u);
    dict.learn("ce4shi4", "测试", 40);
    user_dict reread;
    reread.load(path);
    std::vector<std::string> words;
    for (const UserDictEntry& entry : reread.entries()) words.push_back(entry.word);
    EXPECT_THAT(words, ElementsAre("你好", "中国", "世界", "测试"));
    EXPECT_EQ(reread.entries()[2], (UserDictEntry{"世界", "shi4jie4", 12, 20002}));
}

// Only the weight changes; every other byte stays, line ends and all.
void customPhrases(const TempFolder& folder, const Path& path, const LineEnds& ends) {
    const std::string before = folder.read(pathText(path.filename()));
    User1Dict dict;
    dict.load(path);
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.entries()[0].text, "岚杏拼音");
    EXPECT_EQ(dict.entries()[1].text, "此致\n敬礼！");
    dict.recordUse("czjl", "此致\n敬礼！");
    std::string expected = before;
    expected.replace(expected.find("czjl\t10"), 7, "czjl\t11");
    EXPECT_EQ(folder.read(pathText(path.filename())), expected) << ends.name;

    // A new entry follows in the file's own line ends, even after a last line without one.
    ASSERT_TRUE(dict.add({"xz"}, "新增\n一行", 1));
    ASSERT_TRUE(dict.save(path));
    const std::string saved = folder.read(pathText(path.filename()));
    EXPECT_TRUE(saved.starts_with(expected)) << ends.name;
    User1Dict reread;
    reread.load(path);
    ASSERT_EQ(reread.size(), 3u);
    EXPECT_EQ(reread.entries()[1].text, "此致\n敬礼！");
    EXPECT_EQ(reread.entries()[2].text, "新增\n一行");
    EXPECT_EQ(saved.find('\n') == std::string::npos, ends.cycle[0] == "\r");
}

void auxiliaryText(const TempFolder& folder, const Path& path, const LineEnds&) {
    const auto chars = [](const AuxDict& dict) {
        std::string text;
        for (std::size_t i = 0; i < dict.size(); ++i) text.append(dict.entryAt(i).chars) += ' ';
        return text;
    };
    AuxDict imported;
    EXPECT_EQ(imported.importFromFile(path).added, 2);
    EXPECT_EQ(chars(imported), "苹果 香蕉 ");

    AuxDict dict;
    ASSERT_TRUE(dict.load(path));
    EXPECT_EQ(chars(dict), "苹果 香蕉 ");
    ASSERT_TRUE(dict.save(folder / "saved.txt"));
    AuxDict reread;
    ASSERT_TRUE(reread.load(folder / "saved.txt"));
    EXPECT_EQ(chars(reread), "苹果 香蕉 ");
    EXPECT_EQ(reread.entryAt(0).reading, "píngguǒ");
}

void boardFile(const TempFolder&, const Path& path, const LineEnds&) {
    TextBoardStore store;
    store.open(BoardTab::Snippets, path);
    EXPECT_THAT(store.entries(), ElementsAre(BoardEntry{"姓名", 0}, BoardEntry{"日期\n", 3}));
    ASSERT_TRUE(store.addBoardEntry("地址"));
    TextBoardStore reread;
    reread.open(BoardTab::Snippets, path);
    EXPECT_EQ(reread.entries(), store.entries());
}

void configFile(const TempFolder&, const Path& path, const LineEnds&) {
    Config config;
    ASSERT_EQ(loadConfig(config, path), ReadStatus::Ok);
    Config expected{.mode = InputMode::Shuangpin, .english = true, .row_max = 9};
    // Which a section without it turns off.
    expected.shuangpin_long_words = 0;
    EXPECT_EQ(config, expected);
    std::optional<FileStamp> stamp = fileStamp(path);
    ASSERT_TRUE(changeConfigFile(path, config, stamp, [](Config& c) { c.fullwidth = true; }));
    Config reread;
    ASSERT_EQ(loadConfig(reread, path), ReadStatus::Ok);
    Config changed = expected;
    changed.fullwidth = true;
    EXPECT_EQ(reread, changed);
}

const Reader kReaders[] = {
    {"user_dict.txt",
     {"ni3hao3\t你好\t20\t20000", "zhong1guo2\t中国\t15\t20001", "shi4jie4\t世界\t12\t20002"},
     learningFile},
    {"user1.dic",
     {"// 短语", "zavu\tlxpy\t10", "岚杏拼音", "", "", "czjl\t10", "此致", "敬礼！"},
     customPhrases},
    {"codes.txt",
     {"# 水果", "apple\t\t苹果\tpíngguǒ\t5", "", "banana\t\t香蕉\t\t3"},
     auxiliaryText},
    {"board_snippets.txt", {"// 常用", "姓名", "日期\\n\t3"}, boardFile},
    {"config.json",
     {"{", R"(  "input": {"mode": "shuangpin", "english":)", "    true},",
      R"(  "candidates" : {"row_max": "7"})", "}"},
     configFile},
};

TEST(LineEnds, EveryReaderTakesEachLineEndAndSavesEveryEntry) {
    for (const Reader& reader : kReaders) {
        for (const LineEnds& ends : kLineEnds) {
            SCOPED_TRACE(std::string(reader.name) + ", " + std::string(ends.name));
            const TempFolder folder;
            reader.readAndSave(folder, folder.write(reader.name, joined(reader.lines, ends)), ends);
        }
    }
}

}  // namespace
}  // namespace zavu
