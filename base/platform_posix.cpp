#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

}  // namespace

bool platform::writeNewFile(const Path& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file && file.write(bytes) && file.close();
}

bool platform::moveOver(const Path& source, const Path& target) {
    return std::rename(source.c_str(), target.c_str()) == 0;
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
    return FileStamp{
        .writeTime = static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                     static_cast<std::uint64_t>(status.st_mtim.tv_nsec),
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
