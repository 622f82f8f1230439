#pragma once

#include <string>

namespace zavu {

// The release, then the month and day of the build date: "v6.5.0105".
std::string versionText();

}  // namespace zavu
