#include "base/file.h"

#include "base/platform.h"
#include "base/system.h"
#include "base/text.h"

namespace zavu {

// The temporary file is not flushed to the disk: words are learned, and so saved, between two
// keys, and a flush can take longer than a typist waits.
bool replaceFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) createFolder(path.parent_path());
    Path temporary = path;
    temporary += formatText(".%lu-%lu.tmp", currentProcessId(), currentThreadId());
    if (platform::writeNewFile(temporary, bytes) && platform::moveOver(temporary, path))
        return true;

    const unsigned long error = lastSystemError();
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    setLastSystemError(error);
    return false;
}

bool createFolder(const Path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error) ||
           std::filesystem::create_directory(path, error);
}

bool deleteFileIfLarger(const Path& path, std::uint64_t limit) {
    const auto stamp = fileStamp(path);
    std::error_code error;
    return stamp && stamp->size > limit && std::filesystem::remove(path, error);
}

}  // namespace zavu
