#pragma once

#include <string_view>

#include "base/file.h"

namespace zavu {

Path installPath(std::string_view name);
// In the user's ZAVU folder; without an application-data folder, in the install folder.
Path userDataPath(std::string_view name);
Path configPath();
Path user1Path();
// Binary before text, and the user's copy before the installed one; empty when there is none.
Path findShippedDictFile(std::string_view stem);

}  // namespace zavu
