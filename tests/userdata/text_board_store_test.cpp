#include "userdata/text_board_store.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace zavu {
namespace {

TEST(TextBoardStore, ATabWithoutEntriesGetsItsDefaults) {
    const TempFolder folder;
    TextBoardStore store;
    store.open(BoardTab::Symbols, folder / "symbols.txt");
    EXPECT_EQ(store.entries().size(), 123u);
    store.open(BoardTab::Emoji, folder.write("emoji.txt", "// nothing\n"));
    EXPECT_EQ(store.entries().size(), 162u);
    store.open(BoardTab::Snippets, folder / "snippets.txt");
    EXPECT_THAT(folder.read("snippets.txt"), testing::StartsWith("姓名：\\n日期：\t0\n"));
}

TEST(TextBoardStore, ReadsHandWrittenLines) {
    const TempFolder folder;
    TextBoardStore store;
    store.open(
        BoardTab::Snippets,
        folder.write("a.txt", "\xEF\xBB\xBF// c\r\n\r\na\\\\n\\n\\q\\\t5\r\nb\tx\nc\t\n\t3"));
    EXPECT_THAT(store.entries(), testing::ElementsAre(BoardEntry{"a\\n\n\\q\\", 5},
                                                      BoardEntry{"b\tx", 0}, BoardEntry{"c\t", 0}));
}

TEST(TextBoardStore, AnEntryThatLooksLikeACommentOrAByteOrderMarkSurvives) {
    const TempFolder folder;
    TextBoardStore store;
    store.open(BoardTab::Snippets, folder.write("a.txt", "\n\xEF\xBB\xBF\n"));
    EXPECT_TRUE(store.addBoardEntry("// 待办"));
    EXPECT_TRUE(store.addBoardEntry("\\//"));

    TextBoardStore reread;
    reread.open(BoardTab::Snippets, folder / "a.txt");
    EXPECT_EQ(reread.entries(), store.entries());
}

TEST(TextBoardStore, EditsAreCheckedAndSaved) {
    const TempFolder folder;
    TextBoardStore store;
    store.open(BoardTab::Snippets, folder.write("a.txt", "a\t1\nb\t2\n"));
    EXPECT_FALSE(store.addBoardEntry("a"));
    EXPECT_FALSE(store.addBoardEntry(""));
    EXPECT_FALSE(store.replaceBoardEntry(0, ""));
    EXPECT_FALSE(store.removeBoardEntry(2));
    EXPECT_TRUE(store.addBoardEntry("\t\r\n\\"));
    EXPECT_TRUE(store.replaceBoardEntry(1, "a"));
    EXPECT_TRUE(store.removeBoardEntry(1));
    EXPECT_EQ(folder.read("a.txt"), "a\t1\n\\t\\r\\n\\\\\t0\n");
}

}  // namespace
}  // namespace zavu
