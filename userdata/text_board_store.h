#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "userdata/file_backed.h"
#include "userdata/kept_lines.h"

namespace zavu {

enum class BoardTab { Symbols = 0, Emoji = 1, Snippets = 2 };
inline constexpr int kBoardTabCount = 3;

std::string_view boardTabName(BoardTab tab);
// The tab's file in the user data folder.
Path boardFilePath(BoardTab tab);

struct BoardEntry {
    std::string text;  // Never empty; may span lines.
    int useCount = 0;  // Only read and written back.

    bool operator==(const BoardEntry&) const = default;
};

// The entries of one tab of the text board. Every change first takes in what other applications
// have written to the file, and is then saved; the list keeps a change that could not be saved.
class TextBoardStore final : public FileBacked {
public:
    TextBoardStore() : FileBacked(Utf8Bytes::AsTheyAre, WhenUnreadable::KeptAside) {}
    ~TextBoardStore() { saveKeptChangesAtExit(); }

    // A file that is missing or has no entries gets the tab's defaults.
    void open(BoardTab tab, const Path& path);
    void open(BoardTab tab) { open(tab, boardFilePath(tab)); }

    const std::vector<BoardEntry>& entries() const { return m_entries; }

    // False for an empty text, an index out of range, and adding a text that is there.
    bool addBoardEntry(std::string_view text);
    bool removeBoardEntry(int index);
    bool replaceBoardEntry(int index, std::string_view text);

private:
    bool parse(std::string_view bytes) override;
    std::string serialize(const Path& target) const override;

    bool append(std::string_view text);
    template <typename Edit>
    bool changeEntry(int index, Edit edit);

    std::vector<BoardEntry> m_entries;
    KeptLines m_lines;
};

}  // namespace zavu
