#include "base/text.h"
#include "tests/settings/settings_fixture.h"
#include "userdata/aux_dict.h"
#include "userdata/paths.h"

namespace zavu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kTwoPhrases = "aa\t1\n甲\n\n\nbb\t2\n乙\n";

class DictionaryPagesTest : public SettingsFixture {
protected:
    static void write(std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(replaceFile(userDataPath(name), bytes));
    }
    static std::string read(std::string_view name) {
        return readWholeFile(userDataPath(name)).bytes;
    }

    void openPhrases() {
        write("user1.dic", kTwoPhrases);
        editor.switchPage(SettingsPage::CustomPhrases);
    }
    void openAuxDict() {
        editor.switchPage(SettingsPage::AuxDicts);
        set("选择词典", "近义词词典");
    }
    void selectRow(int row) { click(view().layout.list.visibleRow(row)); }
};

TEST_F(DictionaryPagesTest, BadEntriesAndFilesAreRefusedWithNothingChanged) {
    const struct {
        SettingsPage page;
        Texts types;
        std::string_view imported;
        std::string_view message;
    } cases[] = {
        {SettingsPage::CustomPhrases, {" / ", "丙"}, {}, "编码与内容都不能为空"},
        {SettingsPage::CustomPhrases, {"a b/c d e", "丙"}, {}, "编码最多 4 个。"},
        {SettingsPage::CustomPhrases, {"a-b", "丙"}, {}, "请检查编码格式(字母/数字"},
        {SettingsPage::CustomPhrases,
         {"jg", "价格 // 含税\r\n//第二行\r\n第三行 http://x.cn/a"},
         {},
         "空格后不能写「//」"},
        {SettingsPage::CustomPhrases, {}, "hs\t2\t十\tshi\t1\n", "这是笔画码格式"},
        {SettingsPage::AuxDicts, {"ab", "", ""}, {}, "编码与汉字都不能为空。"},
        {SettingsPage::AuxDicts, {"ab", "", "甲\t乙"}, {}, "请检查编码格式。"},
        {SettingsPage::AuxDicts, {}, kTwoPhrases, "这是 user1.dic 格式"},
        {SettingsPage::CustomPhrases, {}, "aa\t1\n\xB1\xFB\n", "无法识别这个文件的编码"},
        {SettingsPage::AuxDicts, {}, {"\xFF\xFE\0\0a\0\0\0", 8}, "无法识别这个文件的编码"},
    };
    openAuxDict();
    openPhrases();
    for (const auto& refused : cases) {
        editor.switchPage(refused.page);
        const Texts before = rows();
        user.types = refused.types;
        user.file = folder.write("import.txt", refused.imported);
        runCommand(refused.imported.empty() ? "添加" : "导入文件");
        EXPECT_THAT(user.told, ElementsAre(HasSubstr(refused.message)));
        EXPECT_EQ(rows(), before);
    }
    EXPECT_EQ(read("user1.dic"), kTwoPhrases);
    EXPECT_FALSE(fileExists(userDataPath("tong.txt")));
}

TEST_F(DictionaryPagesTest, ChangesMadeToTheFileMeanwhileAreKept) {
    openPhrases();
    selectRow(1);
    user.meanwhile = [] { write("user1.dic", "new\t0\n新\n\n\n" + std::string(kTwoPhrases)); };
    user.types = {"b/C", "丙", "12abc"};
    runCommand("编辑");
    EXPECT_THAT(user.offered, ElementsAre("bb", "乙", "2"));
    EXPECT_EQ(read("user1.dic"), "new\t0\n新\n\n\naa\t1\n甲\n\n\nb\tc\t12\n丙\n");

    // The selected entry, 甲, has gone: the one that took its row must stay.
    user.meanwhile = [] { write("user1.dic", "new\t0\n新\n\n\nbb\t2\n乙\n"); };
    runCommand("删除");
    EXPECT_THAT(rows(), ElementsAre("new    新", "bb    乙"));
}

TEST_F(DictionaryPagesTest, FailedSaveIsReportedAndTheListStaysTrue) {
    const struct {
        SettingsPage page;
        const char* file;
        std::string_view entries;
        Texts types;
        std::string_view imported;
    } cases[] = {
        {SettingsPage::CustomPhrases, "user1.dic", kTwoPhrases, {"cc", "丙"}, "dd\t0\n丁\n"},
        {SettingsPage::AuxDicts, "tong.txt", "aa\t甲\nbb\t乙\n", {"cc", "", "丙"}, "dd\t丁\n"},
    };
    for (const auto& dict : cases) {
        SCOPED_TRACE(dict.file);
        write(dict.file, dict.entries);
        dict.page == SettingsPage::AuxDicts ? openAuxDict() : editor.switchPage(dict.page);
        const HANDLE lock = CreateFileW(userDataPath(dict.file).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        user.types = dict.types;
        user.file = folder.write("import.txt", dict.imported);
        for (const char* command : {"添加", "编辑", "删除", "导入文件"}) {
            runCommand(command);
            EXPECT_THAT(user.told, ElementsAre(kSaveFailed)) << command;
            EXPECT_THAT(rows(), ElementsAre("aa    甲", "bb    乙")) << command;
        }
        CloseHandle(lock);
    }
}

TEST_F(DictionaryPagesTest, DictionaryReadInPartIsNotSavedBack) {
    AuxDict whole;
    whole.add("aa", "a", "甲", "jiǎ", 1);
    whole.add("bb", "", "乙", "", 2);
    ASSERT_TRUE(whole.save(userDataPath("tong.dic")));
    openAuxDict();
    EXPECT_THAT(rows(), ElementsAre("aa / a    甲  (jiǎ)", "bb    乙"));

    std::string truncated = read("tong.dic");
    truncated.resize(truncated.size() - 3);
    write("tong.dic", truncated);
    user.types = {"cc", "", "丙"};
    runCommand("添加");
    EXPECT_THAT(user.told, ElementsAre(HasSubstr("无法完整读取")));
    EXPECT_EQ(read("tong.dic"), truncated);
}

TEST_F(DictionaryPagesTest, AUtf16FileTakesNewPhrasesInItsOwnEncoding) {
    constexpr std::string_view kFile = "// 我的短语\r\nbq\t5\r\n不客气\r\n";
    write("user1.dic", encodeText(kFile, TextEncoding::Utf16LittleEndian));
    editor.switchPage(SettingsPage::CustomPhrases);
    EXPECT_THAT(rows(), ElementsAre("bq    不客气"));
    EXPECT_THAT(view().list->summary().lines, IsEmpty());

    user.types = {"sy", "上午好", "2"};
    runCommand("添加");
    EXPECT_THAT(user.told, IsEmpty());
    EXPECT_EQ(read("user1.dic"), encodeText(std::string(kFile) + "\r\n\r\nsy\t2\r\n上午好\r\n",
                                            TextEncoding::Utf16LittleEndian));
}

TEST_F(DictionaryPagesTest, AFileInAnUnknownEncodingIsExplainedAndNeverSavedOver) {
    constexpr std::string_view kLegacyCodePage = "bq\t5\r\n\xB2\xBB\xBF\xCD\xC6\xF8\r\n";
    write("user1.dic", kLegacyCodePage);
    editor.switchPage(SettingsPage::CustomPhrases);
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_THAT(view().list->summary().lines,
                ElementsAre(HasSubstr("「自定义词典 user1.dic」的文件编码无法识别"),
                            HasSubstr("另存为 UTF-8 或 Unicode")));

    user.types = {"sy", "上午好"};
    runCommand("添加");
    EXPECT_THAT(user.told, ElementsAre(HasSubstr("文件编码无法识别")));
    EXPECT_EQ(read("user1.dic"), kLegacyCodePage);
}

TEST_F(DictionaryPagesTest, EditingAStrokeEntryKeepsItsStrokeCount) {
    write("tong.txt", "hs\t12\t十\tshi\t5\n");
    openAuxDict();
    user.types = {"hs", "", "土", "tu"};
    runCommand("编辑");
    EXPECT_THAT(user.offered, ElementsAre("hs", "", "十", "shi", "5"));
    EXPECT_EQ(read("tong.txt"), "hs\t12\t土\ttu\t5\r\n");
}

TEST_F(DictionaryPagesTest, AnInstalledDictionaryBecomesTheUsersOnlyWhenTheUserChangesIt) {
    struct Installed {
        ~Installed() { std::filesystem::remove(path); }
        void put(std::string_view entries) const { ASSERT_TRUE(replaceFile(path, entries)); }
        Path path = installPath("tong.txt");
    } installed;
    installed.put("aa\t甲\n");
    openAuxDict();
    installed.put("aa\t甲\nbb\t乙\n");
    openAuxDict();
    EXPECT_THAT(rows(), ElementsAre("aa    甲", "bb    乙"));
    EXPECT_FALSE(fileExists(userDataPath("tong.txt")));

    user.types = {"cc", "", "丙"};
    runCommand("添加");
    installed.put("dd\t丁\n");
    openAuxDict();
    EXPECT_THAT(rows(), ElementsAre("aa    甲", "bb    乙", "cc    丙"));
    EXPECT_EQ(read("tong.txt"), "aa\t\t甲\t\t0\r\nbb\t\t乙\t\t0\r\ncc\t\t丙\t\t0\r\n");
}

TEST_F(DictionaryPagesTest, SelectionAndScrollStayInsideTheList) {
    std::string entries;
    for (int i = 0; i < 100; ++i) entries += formatText("w%d\t词\n", i);
    write("tong.txt", entries);
    openAuxDict();
    const int visible = view().layout.list.visibleRows();

    editor.turnWheel(-WHEEL_DELTA / 2);
    editor.turnWheel(-WHEEL_DELTA / 2);
    EXPECT_EQ(view().scrollRow, 3);
    editor.turnWheel(-100 * WHEEL_DELTA);
    selectRow(visible - 1);
    runCommand("删除");
    EXPECT_EQ(rows().back(), "w98    词");
    EXPECT_EQ(view().selectedRow, 98);
    EXPECT_EQ(view().scrollRow, 99 - visible);
}

TEST_F(DictionaryPagesTest, UserWordsListWhatTheCleanUpWouldTake) {
    const struct {
        int words;
        std::size_t listed;
        std::string_view cleaned;
    } cases[] = {{0, 1, " 30 "}, {49, 49, " 30 "}, {120, 20, " 20 "}, {5000, 50, " 300 "}};
    for (const auto& expected : cases) {
        bridge.words.assign(expected.words, "ci  词  (频率:1)");
        editor.switchPage(SettingsPage::UserWords);
        EXPECT_EQ(rows().size(), expected.listed);
        runCommand("清理建议条目");
        EXPECT_THAT(user.asked, HasSubstr(expected.cleaned));
    }
}

TEST_F(DictionaryPagesTest, UserWordsSayWhereTheFilesThatCouldNotBeReadWereKept) {
    bridge.words.assign(120, "ci  词  (频率:1)");
    bridge.keptAside = {folder / "user_dict.unreadable-20261230.txt",
                        folder / "user_created.unreadable-20261230-2.txt"};
    editor.switchPage(SettingsPage::UserWords);
    EXPECT_THAT(view().list->summary().lines,
                ElementsAre(HasSubstr("总计 120 条"),
                            "原文件无法读取, 已原样保留为 user_dict.unreadable-20261230.txt、"
                            "user_created.unreadable-20261230-2.txt。"));
}

TEST_F(DictionaryPagesTest, DeletesTheUserWordShownThoughTheOrderHasChanged) {
    bridge.words = {"jia  甲  (频率:1)", "yi  乙  (频率:1)"};
    editor.switchPage(SettingsPage::UserWords);
    bridge.words = {"yi  乙  (频率:1)", "jia  甲  (频率:2)"};
    runCommand("删除选中");
    EXPECT_THAT(rows(), ElementsAre("yi  乙  (频率:1)"));

    runCommand("删除选中");
    runCommand("删除选中");
    EXPECT_THAT(rows(), ElementsAre("（用户词库为空）"));
    EXPECT_THAT(user.told, IsEmpty());
}

}  // namespace
}  // namespace zavu
