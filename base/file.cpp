#include "base/file.h"

#include "base/log.h"
#include "base/platform.h"
#include "base/system.h"
#include "base/text.h"

namespace zavu {

bool replaceFile(const Path& path, std::string_view bytes) {
    std::optional<FileStamp> ignored;
    return replaceFile(path, bytes, ignored);
}

// The temporary file is not flushed to the disk: words are learned, and so saved, between two
// keys, and a flush can take longer than a typist waits. A move keeps the file's identity and its
// write time, so the temporary file's stamp is that of the version which takes the target's place.
bool replaceFile(const Path& path, std::string_view bytes, std::optional<FileStamp>& written) {
    if (path.has_parent_path()) createFolder(path.parent_path());
    const std::optional<FileStamp> previous = fileStamp(path);
    Path temporary = path;
    temporary += formatText(".%lu-%lu.tmp", currentProcessId(), currentThreadId());
    if (platform::writeNewFile(temporary, bytes, previous ? previous->writeTime : 0)) {
        written = fileStamp(temporary);
        if (platform::moveOver(temporary, path)) return true;
    }
    written.reset();

    const unsigned long error = lastSystemError();
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    setLastSystemError(error);
    return false;
}

bool replaceTextFile(const Path& path, std::string_view utf8, std::optional<FileStamp>& written) {
    const std::optional<DecodedText> present = decodeText(readWholeFile(path).bytes);
    const TextEncoding encoding = present ? present->encoding : TextEncoding::Utf8;
    return replaceFile(path, encodeText(utf8, encoding), written);
}

bool replaceTextFile(const Path& path, std::string_view utf8) {
    std::optional<FileStamp> ignored;
    return replaceTextFile(path, utf8, ignored);
}

FileLock::FileLock(const Path& path, std::chrono::milliseconds wait)
    : m_handle(platform::lockFile(path, wait)) {}

FileLock::~FileLock() {
    if (m_handle) platform::unlockFile(*m_handle);
}

Path keptAsideName(const Path& path, std::string_view reason, int attempt) {
    const LocalTime now = localTime();
    // ASCII, which a path takes the same way on every platform.
    std::string mark = formatText(".%.*s-%04d%02d%02d", static_cast<int>(reason.size()),
                                  reason.data(), now.year, now.month, now.day);
    if (attempt > 1) mark += formatText("-%d", attempt);
    Path name = path.parent_path() / path.stem();
    name += mark;
    name += path.extension();
    return name;
}

std::optional<Path> keepFileAside(const Path& path, std::string_view reason) {
    // Enough for a file that cannot be read every time it is replaced, all day long.
    constexpr int kNamesTried = 100;
    for (int attempt = 1; attempt <= kNamesTried; ++attempt) {
        const Path target = keptAsideName(path, reason, attempt);
        if (fileExists(target)) continue;
        if (platform::moveToNewName(path, target)) {
            debugLog("%s was kept as %s (%.*s); a new file takes its place", pathText(path).c_str(),
                     pathText(target).c_str(), static_cast<int>(reason.size()), reason.data());
            return target;
        }
        if (!fileExists(path)) return std::nullopt;
    }
    return std::nullopt;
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
