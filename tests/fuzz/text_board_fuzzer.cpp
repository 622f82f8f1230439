#include "tests/fuzz/fuzz_target.h"
#include "userdata/text_board_store.h"

void zavu::fuzzOne(std::string_view bytes) {
    const Path file = scratchFolder().write("board.txt", bytes);
    TextBoardStore store;
    store.open(BoardTab::Snippets, file);
    const bool whole = store.readWhole();
    store.addBoardEntry("此致\n敬礼");

    // A file that could not be read is never saved over.
    if (!whole) return require(readWholeFile(file).bytes == bytes);
    TextBoardStore reread;
    reread.open(BoardTab::Snippets, file);
    require(reread.entries().size() == store.entries().size());
}
