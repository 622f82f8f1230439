#include "tests/fuzz/fuzz_target.h"
#include "userdata/text_board_store.h"

void zavu::fuzzOne(std::string_view bytes) {
    const Path file = scratchFolder().write("board.txt", bytes);
    TextBoardStore store;
    store.open(BoardTab::Snippets, file);
    store.addBoardEntry("此致\n敬礼");

    TextBoardStore reread;
    reread.open(BoardTab::Snippets, file);
    require(reread.entries().size() == store.entries().size());
}
