#include <windows.h>

#include <algorithm>
#include <utility>

#include "base/platform.h"
#include "base/system.h"
#include "base/text.h"

namespace zavu {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::uint64_t combine(DWORD high, DWORD low) {
    return std::uint64_t{high} << 32 | low;
}

class OpenFile {
public:
    OpenFile(const Path& path, DWORD access, DWORD share, DWORD disposition,
             DWORD flags = FILE_ATTRIBUTE_NORMAL)
        : m_handle(CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr)) {
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(); }

    explicit operator bool() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE handle() const { return m_handle; }
    bool close() { return *this && CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)); }

    // Nothing when it is unknown or above the limit.
    std::optional<DWORD> size(DWORD limit) const {
        LARGE_INTEGER size{};
        if (!*this || !GetFileSizeEx(m_handle, &size) || size.QuadPart > limit) return std::nullopt;
        return size.LowPart;
    }

    bool read(std::string& bytes) const {
        DWORD count = 0;
        return ReadFile(m_handle, bytes.data(), static_cast<DWORD>(bytes.size()), &count,
                        nullptr) &&
               count == bytes.size();
    }

    bool write(std::string_view bytes) const {
        DWORD count = 0;
        return bytes.empty() || (WriteFile(m_handle, bytes.data(), static_cast<DWORD>(bytes.size()),
                                           &count, nullptr) &&
                                 count == bytes.size());
    }

private:
    HANDLE m_handle;
};

// For the calls that fill a buffer and return the length, or at least the buffer's size when it is
// too small.
template <typename Query>
Path queryPath(Query query) {
    for (std::wstring text(MAX_PATH, L'\0');; text.resize(text.size() * 4)) {
        const DWORD length = query(text.data(), static_cast<DWORD>(text.size()));
        if (length < text.size()) return text.substr(0, length);
    }
}

FILETIME fileTime(std::uint64_t time) {
    return {.dwLowDateTime = static_cast<DWORD>(time),
            .dwHighDateTime = static_cast<DWORD>(time >> 32)};
}

// One name for one file in every process, whatever its width and however its path is spelled. A
// name holds no backslash and at most MAX_PATH characters; a longer one is shortened to a hash.
std::wstring lockName(const Path& path) {
    std::wstring full = queryPath([&](wchar_t* buffer, DWORD size) {
                            return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
                        }).native();
    if (full.empty()) full = path.native();
    CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
    std::ranges::replace(full, L'\\', L'/');
    std::wstring name = L"Local\\ZAVU file " + full;
    if (name.size() < MAX_PATH) return name;
    std::uint64_t hash = 14695981039346656037u;
    for (const wchar_t unit : full) hash = (hash ^ unit) * 1099511628211u;
    return toWide(formatText("Local\\ZAVU file #%016llx", static_cast<unsigned long long>(hash)));
}

}  // namespace

bool platform::writeNewFile(const Path& path, std::string_view bytes, std::uint64_t writtenAfter) {
    OpenFile file(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!file || !file.write(bytes)) return false;
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    // A time that is set stays; the system no longer changes it when the file is closed.
    const FILETIME time =
        fileTime(std::max(combine(now.dwHighDateTime, now.dwLowDateTime), writtenAfter + 1));
    return SetFileTime(file.handle(), nullptr, nullptr, &time) && file.close();
}

// A process that ends while it holds the mutex leaves it abandoned, which the next one takes: the
// file itself is whole, since it is only ever replaced.
std::optional<std::intptr_t> platform::lockFile(const Path& path, std::chrono::milliseconds wait) {
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, lockName(path).c_str());
    if (!mutex) return std::nullopt;
    const DWORD result = WaitForSingleObject(mutex, static_cast<DWORD>(wait.count()));
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) {
        return reinterpret_cast<std::intptr_t>(mutex);
    }
    CloseHandle(mutex);
    return std::nullopt;
}

void platform::unlockFile(std::intptr_t lock) {
    const auto mutex = reinterpret_cast<HANDLE>(lock);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

namespace {

// The move fails while another program is reading either file, as a second application with this
// input method or a virus scanner does for a moment.
bool moveFile(const Path& source, const Path& target, DWORD flags) {
    constexpr int kAttempts = 4;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(source.c_str(), target.c_str(), flags)) return true;
        const DWORD error = GetLastError();
        const bool inUse = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
        if (!inUse || attempt == kAttempts) return false;
        Sleep(2);
    }
}

}  // namespace

bool platform::moveOver(const Path& source, const Path& target) {
    return moveFile(source, target, MOVEFILE_REPLACE_EXISTING);
}

bool platform::moveToNewName(const Path& source, const Path& target) {
    return moveFile(source, target, 0);
}

std::string pathText(const Path& path) {
    return toUtf8(path.native());
}

FileContent readWholeFile(const Path& path) {
    // Not shared for writing: a file that an editor is still writing must not pass for complete.
    const OpenFile file(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING);
    const DWORD error = GetLastError();
    if (!file && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)) {
        return {ReadStatus::Missing};
    }
    const auto size = file.size(kMaxReadSize);
    if (!size) return {ReadStatus::Unreadable};
    std::string bytes(*size, '\0');
    if (!file.read(bytes)) return {ReadStatus::Unreadable};
    return {ReadStatus::Ok, std::move(bytes)};
}

bool appendToFile(const Path& path, std::string_view bytes) {
    const OpenFile file(path, FILE_APPEND_DATA, kShareAll, OPEN_ALWAYS);
    return file && file.write(bytes);
}

std::optional<FileStamp> fileStamp(const Path& path) {
    const OpenFile file(path, 0, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file || !GetFileInformationByHandle(file.handle(), &info)) return std::nullopt;
    return FileStamp{.writeTime = combine(info.ftLastWriteTime.dwHighDateTime,
                                          info.ftLastWriteTime.dwLowDateTime),
                     .size = combine(info.nFileSizeHigh, info.nFileSizeLow),
                     .identity = combine(info.nFileIndexHigh, info.nFileIndexLow)};
}

bool fileExists(const Path& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

MappedFile::MappedFile(const Path& path) {
    const OpenFile file(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    const DWORD size = file.size(MAXDWORD).value_or(0);
    if (size == 0) return;
    const HANDLE mapping = CreateFileMappingW(file.handle(), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (!mapping) return;
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, size);
    CloseHandle(mapping);
    if (view) m_bytes = {static_cast<const char*>(view), size};
}

MappedFile::~MappedFile() {
    if (!m_bytes.empty()) UnmapViewOfFile(m_bytes.data());
}

LocalTime localTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {.year = now.wYear,
            .month = now.wMonth,
            .day = now.wDay,
            .dayOfWeek = now.wDayOfWeek,
            .hour = now.wHour,
            .minute = now.wMinute,
            .second = now.wSecond,
            .millisecond = now.wMilliseconds};
}

Path environmentPath(const char* name) {
    return queryPath([wideName = toWide(name)](wchar_t* buffer, DWORD size) {
        return GetEnvironmentVariableW(wideName.c_str(), buffer, size);
    });
}

Path tempFolder() {
    return queryPath([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
}

Path systemDriveRoot() {
    return L"C:\\";
}

Path modulePath() {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<const wchar_t*>(&modulePath), &module);
    return queryPath(
        [module](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(module, buffer, size); });
}

unsigned long currentProcessId() {
    return GetCurrentProcessId();
}

unsigned long currentThreadId() {
    return GetCurrentThreadId();
}

unsigned long lastSystemError() {
    return GetLastError();
}

void setLastSystemError(unsigned long error) {
    SetLastError(error);
}

void writeToDebugger(std::string_view text) {
    OutputDebugStringW(toWide(text).c_str());
}

}  // namespace zavu
