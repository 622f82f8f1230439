#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zavu {

using Path = std::filesystem::path;

// A path as UTF-8, for logs and messages.
std::string pathText(const Path& path);

enum class ReadStatus {
    Ok,
    Missing,
    Unreadable,  // It exists, so it must not be saved over as though it were empty.
};

struct FileContent {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

// A larger file is none of ours, and counts as unreadable rather than exhaust the host's memory.
inline constexpr std::uint32_t kMaxReadSize = 256 << 20;

FileContent readWholeFile(const Path& path);

// The one way a file is saved. The bytes go to a temporary file beside the target, which then
// takes the target's place: the target is always the old file or the new one, whole. Creates the
// target's folder (one level) when it is missing.
[[nodiscard]] bool replaceFile(const Path& path, std::string_view bytes);

// Keeps every other holder of a lock on the same file, in this process or another, out for as long
// as it lives: a read, a change and a replace under it are one step. It waits at most `wait` for
// the lock and holds nothing when that was not enough. A process that ends gives its locks up.
class FileLock {
public:
    FileLock(const Path& path, std::chrono::milliseconds wait);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    explicit operator bool() const { return m_handle.has_value(); }

private:
    std::optional<std::intptr_t> m_handle;
};

// For logs. Creates the file when it is missing; appending nothing tests whether that works.
bool appendToFile(const Path& path, std::string_view bytes);

// Tells one version of a file from another without reading it.
struct FileStamp {
    std::uint64_t writeTime = 0;
    std::uint64_t size = 0;
    std::uint64_t identity = 0;  // Two saves within one clock tick still differ in this.

    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> fileStamp(const Path& path);
// Also gives the stamp of the version written, which no later version has, however soon it comes
// and whatever its size.
[[nodiscard]] bool replaceFile(const Path& path, std::string_view bytes,
                               std::optional<FileStamp>& written);
// replaceFile for a text that a person may also edit: it goes in the encoding of the file it
// replaces, so that a file of UTF-16 stays UTF-16, and one of UTF-8 or none gets UTF-8.
[[nodiscard]] bool replaceTextFile(const Path& path, std::string_view utf8,
                                   std::optional<FileStamp>& written);
[[nodiscard]] bool replaceTextFile(const Path& path, std::string_view utf8);
bool fileExists(const Path& path);
// Moves the file, bytes and all, to a name beside it that says why and when, and that no other file
// has: user_dict.txt becomes user_dict.unreadable-20261230.txt for the reason "unreadable". Gives
// that name; nothing when the file could not be moved.
std::optional<Path> keepFileAside(const Path& path, std::string_view reason);
// The name it tries today at that attempt; the first is the one without a number.
Path keptAsideName(const Path& path, std::string_view reason, int attempt = 1);
// The reason for a file of text in a form that cannot be read, which the program must not save over
// and cannot learn into.
inline constexpr std::string_view kUnreadableMark = "unreadable";
// One level; true when the folder exists afterwards.
bool createFolder(const Path& path);
bool deleteFileIfLarger(const Path& path, std::uint64_t limit);

// A read-only view of a whole file. Empty when the file is empty or cannot be mapped.
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const Path& path);
    MappedFile(MappedFile&& other) noexcept { std::swap(m_bytes, other.m_bytes); }
    MappedFile& operator=(MappedFile&& other) noexcept {
        std::swap(m_bytes, other.m_bytes);
        return *this;
    }
    ~MappedFile();

    std::string_view bytes() const { return m_bytes; }

private:
    std::string_view m_bytes;
};

}  // namespace zavu
