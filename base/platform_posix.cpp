#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>

#include "base/platform.h"
#include "base/system.h"

namespace zavu {
namespace {

class OpenFile {
public:
    OpenFile(const Path& path, int flags) : m_fd(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(); }

    explicit operator bool() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    bool close() { return m_fd >= 0 && ::close(std::exchange(m_fd, -1)) == 0; }

    // Nothing unless it is a regular file.
    std::optional<std::size_t> size() const {
        struct stat status {};
        if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return static_cast<std::size_t>(status.st_size);
    }

    bool read(std::string& bytes) const {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count = ::read(m_fd, bytes.data() + done, bytes.size() - done);
            if (count <= 0) return false;
            done += static_cast<std::size_t>(count);
        }
        return true;
    }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(m_fd, bytes.data(), bytes.size());
            if (count <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int m_fd;
};

constexpr std::uint64_t kNanosecondsPerSecond = 1'000'000'000;

std::uint64_t nanoseconds(const std::timespec& time) {
    return static_cast<std::uint64_t>(time.tv_sec) * kNanosecondsPerSecond +
           static_cast<std::uint64_t>(time.tv_nsec);
}

}  // namespace

bool platform::writeNewFile(const Path& path, std::string_view bytes, std::uint64_t writtenAfter) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file || !file.write(bytes)) return false;
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    const std::uint64_t time = std::max(nanoseconds(now), writtenAfter + 1);
    const std::timespec times[] = {
        {.tv_sec = 0, .tv_nsec = UTIME_OMIT},
        {.tv_sec = static_cast<std::time_t>(time / kNanosecondsPerSecond),
         .tv_nsec = static_cast<long>(time % kNanosecondsPerSecond)}};
    return ::futimens(file.descriptor(), times) == 0 && file.close();
}

bool platform::moveOver(const Path& source, const Path& target) {
    return std::rename(source.c_str(), target.c_str()) == 0;
}

// A link fails where a name is taken, which a rename would replace.
bool platform::moveToNewName(const Path& source, const Path& target) {
    return ::link(source.c_str(), target.c_str()) == 0 && ::unlink(source.c_str()) == 0;
}

// A file beside the shared one, since that is replaced rather than written. It is never removed:
// another process may be waiting on it. The lock belongs to the open file, so two locks of one
// process exclude each other as well.
std::optional<std::intptr_t> platform::lockFile(const Path& path, std::chrono::milliseconds wait) {
    if (path.has_parent_path()) createFolder(path.parent_path());
    Path lockPath = path;
    lockPath += ".lock";
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return fd;
}

void platform::unlockFile(std::intptr_t lock) {
    // Closing the descriptor gives the lock up.
    ::close(static_cast<int>(lock));
}

std::string pathText(const Path& path) {
    return path.native();
}

FileContent readWholeFile(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return {ReadStatus::Missing};
    const auto size = file.size();
    if (!size || *size > kMaxReadSize) return {ReadStatus::Unreadable};
    std::string bytes(*size, '\0');
    if (!file.read(bytes)) return {ReadStatus::Unreadable};
    return {ReadStatus::Ok, std::move(bytes)};
}

bool appendToFile(const Path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    return file && file.write(bytes);
}

std::optional<FileStamp> fileStamp(const Path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{.writeTime = nanoseconds(status.st_mtim),
                     .size = static_cast<std::uint64_t>(status.st_size),
                     .identity = status.st_ino};
}

bool fileExists(const Path& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

MappedFile::MappedFile(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    const std::size_t size = file.size().value_or(0);
    // Every mapped file is read whole at once (the dictionary's checksum reads every page), and one
    // call that maps all its pages costs far less than a fault for each.
    const void* view =
        ::mmap(nullptr, size, PROT_READ, MAP_SHARED | MAP_POPULATE, file.descriptor(), 0);
    if (view != MAP_FAILED) m_bytes = {static_cast<const char*>(view), size};
}

MappedFile::~MappedFile() {
    if (!m_bytes.empty()) ::munmap(const_cast<char*>(m_bytes.data()), m_bytes.size());
}

LocalTime localTime() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    ::localtime_r(&now.tv_sec, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .dayOfWeek = local.tm_wday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = static_cast<int>(now.tv_nsec / 1'000'000)};
}

Path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

Path tempFolder() {
    std::error_code ignored;
    return std::filesystem::temp_directory_path(ignored);
}

Path systemDriveRoot() {
    return tempFolder();
}

Path modulePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

unsigned long currentProcessId() {
    return static_cast<unsigned long>(::getpid());
}

unsigned long currentThreadId() {
    return static_cast<unsigned long>(::gettid());
}

unsigned long lastSystemError() {
    return static_cast<unsigned long>(errno);
}

void setLastSystemError(unsigned long error) {
    errno = static_cast<int>(error);
}

void writeToDebugger(std::string_view text) {
    // The nearest thing here is the terminal, which is wanted only while debugging.
    static const bool wanted = environmentSwitch("ZAVU_DEBUG") == '1';
    if (!wanted) return;
    std::fwrite(text.data(), 1, text.size(), stderr);
    if (!text.ends_with('\n')) std::fputc('\n', stderr);
}

}  // namespace zavu
