#pragma once

#include <string_view>

#include "base/file.h"

// The steps of a save, which platform_windows.cpp and platform_posix.cpp provide for file.cpp.
namespace zavu::platform {

// True only when every byte was written and the file closed without error.
bool writeNewFile(const Path& path, std::string_view bytes);
bool moveOver(const Path& source, const Path& target);

}  // namespace zavu::platform
