#include <optional>

#include "base/text.h"
#include "tests/fuzz/fuzz_target.h"
#include "userdata/text_board_store.h"

void zavu::fuzzOne(std::string_view bytes) {
    const Path file = scratchFolder().write("board.txt", bytes);
    TextBoardStore store;
    store.open(BoardTab::Snippets, file);
    // What cannot be read is kept as it was, and the board goes on in a new file.
    if (store.keptAside()) require(takeFileKeptAside() == bytes);
    const bool whole = store.readWhole();
    store.addBoardEntry("此致\n敬礼");
    // What it adds, the defaults too, goes after every line of the file, each as it stood.
    const std::optional<DecodedText> before = decodeText(bytes);
    if (whole && before && !store.keptAside()) {
        const std::optional<DecodedText> after = decodeText(readWholeFile(file).bytes);
        require(after && after->encoding == before->encoding &&
                after->text.starts_with(before->text));
    }

    // A file that could not be read is never saved over.
    if (!whole) return require(readWholeFile(file).bytes == bytes);
    TextBoardStore reread;
    reread.open(BoardTab::Snippets, file);
    require(reread.entries() == store.entries());

    // What the program wrote reads back as it was, byte for byte.
    const std::string written = readWholeFile(file).bytes;
    if (!reread.addBoardEntry("\x01")) return;
    require(reread.removeBoardEntry(static_cast<int>(reread.entries().size()) - 1));
    require(readWholeFile(file).bytes == written);
}
