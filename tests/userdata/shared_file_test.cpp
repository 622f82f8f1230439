#include <gmock/gmock.h>

#include <random>

#include "tests/support/temp_folder.h"
#include "userdata/aux_dict.h"
#include "userdata/config_file.h"
#include "userdata/text_board_store.h"
#include "userdata/user1_dict.h"
#include "userdata/user_dict.h"

// Nothing is lost when applications share a file, when it cannot be read, or when it is damaged.
namespace zavu {
namespace {

using testing::ElementsAre;

// While this lives, the file exists but can be neither read nor replaced.
class HeldFile {
public:
    explicit HeldFile(const Path& path) : m_path(path), m_aside(Path(path) += ".aside") {
        std::filesystem::rename(m_path, m_aside);
        std::filesystem::create_directory(m_path);
    }
    ~HeldFile() {
        std::filesystem::remove(m_path);
        std::filesystem::rename(m_aside, m_path);
    }

private:
    Path m_path;
    Path m_aside;
};

class SharedFile : public testing::Test {
protected:
    void write(std::string_view bytes) { ASSERT_TRUE(replaceFile(path, bytes)); }
    std::string content() const { return readWholeFile(path).bytes; }

    std::vector<std::string> learnedWords() const {
        user_dict dict;
        dict.load(path);
        std::vector<std::string> words;
        for (const UserDictEntry& entry : dict.entries()) words.push_back(entry.word);
        return words;
    }

    TempFolder folder;
    Path path = folder / "shared.txt";
};

TEST_F(SharedFile, DictionariesThatLearnInTurnKeepEachOthersChanges) {
    {
        user_dict second;
        user_dict first;
        first.load(path);
        second.load(path);
        first.learn("a", "1", 40);
        second.learn("b", "2", 40);
        first.learn("c", "3", 40);
        second.remove("a", "1");
        second.learn("b", "2", 40);
        // Positions are those of the list that the caller saw.
        first.removeIndexes(std::vector{1});
        second.learn("d", "4", 40);
    }
    EXPECT_THAT(learnedWords(), ElementsAre("3", "4"));
}

TEST_F(SharedFile, WordsLearnedWhileTheFileIsHeldJoinItLater) {
    write("a\told\t1\n");
    {
        user_dict dict;
        {
            const HeldFile held(path);
            dict.load(path);
            dict.learn("b", "meanwhile", 40);
            EXPECT_FALSE(dict.readWhole());
        }
        dict.learn("c", "after", 40);
        EXPECT_EQ(dict.frequencyOf("b", "meanwhile"), 43u);

        const HeldFile held(path);
        dict.learn("d", "last", 40);
        EXPECT_TRUE(dict.hasWord("old"));
    }
    EXPECT_THAT(learnedWords(), ElementsAre("old", "meanwhile", "after", "last"));
}

TEST_F(SharedFile, PhrasesAndBoardsSaveWhatWaitedForTheFileAtTheLatestWhenTheyGo) {
    write("a\t1\nA\n");
    {
        User1Dict phrases;
        phrases.load(path);
        const HeldFile held(path);
        phrases.recordUse("a", "A");
    }
    EXPECT_EQ(content(), "a\t2\nA\n");

    write("x\t0\n");
    {
        TextBoardStore board;
        board.open(BoardTab::Snippets, path);
        const HeldFile held(path);
        board.addBoardEntry("y");
    }
    EXPECT_EQ(content(), "x\t0\ny\t0\n");

    // The defaults were only wanted while the entries could not be read.
    write("// mine\nx\t0\n");
    {
        TextBoardStore board;
        const HeldFile held(path);
        board.open(BoardTab::Snippets, path);
    }
    EXPECT_EQ(content(), "// mine\nx\t0\n");
}

class ParseCounter final : public FileBacked {
public:
    using FileBacked::loadFile;
    int parses = 0;

private:
    bool parse(std::string_view bytes) override {
        parses += !bytes.empty();
        return true;
    }
    std::string serialize(const Path&) const override { return {}; }
};

TEST_F(SharedFile, AFileIsParsedAgainOnlyWhenItHasChanged) {
    ParseCounter counter;
    for (const char* version : {"one", "two"}) {
        write(version);
        counter.loadFile(path);
        counter.loadFile(path);
    }
    EXPECT_EQ(counter.parses, 2);
}

TEST_F(SharedFile, AnEditorsCopyIsNeverSavedOverWhatItHasNotRead) {
    write("a\t1\nold\n");
    User1Dict editor;
    {
        const HeldFile held(path);
        editor.load(path);
    }
    editor.add({"b"}, "new", 0);
    EXPECT_FALSE(editor.save(path));

    editor.load(path);
    User1Dict typist;
    typist.load(path);
    typist.recordUse("a", "old");
    EXPECT_TRUE(editor.changedOnDisk());
    editor.add({"b"}, "new", 0);
    EXPECT_FALSE(editor.save(path));

    editor.load(path);
    editor.add({"b"}, "new", 0);
    EXPECT_TRUE(editor.save(path));
    typist.recordUse("a", "old");
    EXPECT_EQ(content(), "a\t3\nold\n\n\nb\t0\nnew\n");
}

TEST_F(SharedFile, AfterAFailedSaveALoadBringsBackTheFilesList) {
    const Path unwritable = folder / "no" / "such" / "folder.txt";
    AuxDict dict;
    dict.load(unwritable);
    dict.add("a", "", "x", "", 0);
    EXPECT_FALSE(dict.save(unwritable));
    dict.load(unwritable);
    EXPECT_TRUE(dict.empty());
}

TEST_F(SharedFile, TheBoardsDefaultsNeverReplaceEntriesThatCouldNotBeRead) {
    write("a\t0\nb\t0\n");
    TextBoardStore store;
    {
        const HeldFile held(path);
        store.open(BoardTab::Symbols, path);
    }
    store.addBoardEntry("c");
    write("new\t0\n" + content());
    store.removeBoardEntry(0);
    EXPECT_EQ(content(), "new\t0\nb\t0\nc\t0\n");
}

TEST_F(SharedFile, EveryReaderSurvivesDamage) {
    AuxDict aux;
    aux.load(
        folder.write("seed.txt", "ma3\t2\t马\t\"r\"\t5\nab\tcd\tx\\n // c\t\t1\r\n\n\nq\ntext"));
    ASSERT_TRUE(aux.save(folder / "seed.dic"));
    ASSERT_TRUE(saveConfig({}, folder / "seed.json"));

    std::mt19937 random(1);
    for (const char* seed : {"seed.txt", "seed.dic", "seed.json"}) {
        for (int round = 0; round < 60; ++round) {
            std::string bytes = folder.read(seed);
            for (int i = 0; i < round; ++i) bytes[random() % bytes.size()] = char(random());
            write(bytes.substr(0, random() % (2 * bytes.size())));

            Config config;
            loadConfig(config, path);
            user_dict().load(path);
            User1Dict().importFromFile(path);
            aux.load(path);
            aux.search("m", 9, false);
            aux.importFromFile(path);
            TextBoardStore().open(BoardTab::Snippets, path);
        }
    }
}

}  // namespace
}  // namespace zavu
