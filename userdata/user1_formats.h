#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/user1_entry.h"

// The files that custom phrases are read from. Their own form is blocks of a header line (codes and
// weight) and text lines, with two blank lines between blocks; an import may also be a list.
namespace zavu {

enum class User1ImportFormat { Native = 0, OneCodeList = 1, TwoCodeList = 2, StrokeList = 3 };

// Where an entry stood in its file. Every line keeps its own line end, and the last line of the
// file may have none.
struct User1Block {
    std::string before;  // The lines since the entry before: blank lines, comments, unusable lines.
    std::string header;  // The header line, without its line end.
    std::string headerEnd;
    std::string lines;  // The text lines as they were.
    // What those lines say. An entry that no longer says it is written anew.
    std::vector<std::string> codes;
    std::string text;
    int weight = 0;
};

// What the reader passes over, kept so that a rewrite leaves the user's comments and layout alone.
struct User1Layout {
    std::vector<User1Block> blocks;  // Of the first entries; the later ones came since.
    std::string tail;                // After the last block.
    std::string lineEnd = "\n";      // For the lines written anew: that of the file's first line.
    bool byteOrderMark = false;

    // The lines before the entry stay, unless they are only the blank lines that parted it.
    void removeEntry(std::size_t index);
};

struct User1File {
    std::vector<User1Entry> entries;
    User1Layout layout;
};

// What the import readers below take: no byte-order mark, and LF as the only line end.
std::string normalizeUser1File(std::string_view bytes);

User1File readUser1File(std::string_view bytes);
std::string writeUser1File(std::span<const User1Entry> entries, const User1Layout& layout);
// The text with LF line ends and never two blank lines in a row, which would end its block. None
// when the reader would take a part of it for a comment.
std::optional<std::string> storableUser1Text(std::string_view text);
// Whether a line of the text begins with "//" or has one after a space, which the reader drops.
bool holdsUser1Comment(std::string_view text);

User1ImportFormat detectImportFormat(std::string_view content);
// Appends the list's entries and returns the number of unusable lines.
int readUser1List(std::string_view content, User1ImportFormat format,
                  std::vector<User1Entry>& entries);

}  // namespace zavu
