#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/user1_entry.h"

// The files that custom phrases are read from. Their own form is blocks of a header line (codes and
// weight) and text lines, with two blank lines between blocks; an import may also be a list.
namespace zavu {

enum class User1ImportFormat { Native = 0, OneCodeList = 1, TwoCodeList = 2, StrokeList = 3 };

// What the readers below take: no byte-order mark, and LF as the only line end.
std::string normalizeUser1File(std::string_view bytes);

std::vector<User1Entry> readUser1Native(std::string_view content);
std::string writeUser1Native(std::span<const User1Entry> entries);
// The text with LF line ends and never two blank lines in a row, which would end its block.
std::string storableUser1Text(std::string_view text);

User1ImportFormat detectImportFormat(std::string_view content);
// Appends the list's entries and returns the number of unusable lines.
int readUser1List(std::string_view content, User1ImportFormat format,
                  std::vector<User1Entry>& entries);

}  // namespace zavu
