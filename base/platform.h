#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/file.h"

// The steps of a save and of a file's lock, which platform_windows.cpp and platform_posix.cpp
// provide for file.cpp.
namespace zavu::platform {

// True only when every byte was written and the file closed without error. The file's write time
// is the present, and later than `writtenAfter` (a FileStamp's), so that versions that follow one
// another under a FileLock never share a stamp, even where the clock is coarse.
bool writeNewFile(const Path& path, std::string_view bytes, std::uint64_t writtenAfter);
bool moveOver(const Path& source, const Path& target);
// Fails when the target exists.
bool moveToNewName(const Path& source, const Path& target);

// Nothing when the lock was still held by another after `wait`, or cannot be had at all.
std::optional<std::intptr_t> lockFile(const Path& path, std::chrono::milliseconds wait);
void unlockFile(std::intptr_t lock);

}  // namespace zavu::platform
