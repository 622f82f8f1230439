#include "base/log.h"

#include <atomic>

#include "base/system.h"

namespace zavu {
namespace {

constexpr std::uint64_t kDebugLogLimit = 512 << 10;
constexpr std::uint64_t kCanaryLogLimit = 256 << 10;
constexpr std::uint64_t kWinDiagLogLimit = 512 << 10;
constexpr unsigned kLinesBetweenSizeChecks = 256;
constexpr unsigned kMaxWinDiagLines = 401;
constexpr std::size_t kMaxDebugMessage = 1024;  // In UTF-16 units.
constexpr std::size_t kMaxTraceBytes = 512;

// In the root of the system drive where the host may write there, else in the temporary folder.
Path chooseLogPath(const char* name) {
    const Path inRoot = systemDriveRoot() / name;
    return appendToFile(inRoot, "") ? inRoot : tempFolder() / name;
}

std::vector<Path> debugLogPaths() {
    std::vector<Path> paths;
    for (const Path& folder : {tempFolder(), environmentPath("USERPROFILE")}) {
        if (!folder.empty()) paths.push_back(folder / "zavu_debug.log");
    }
    return paths;
}

std::string stampedLine(std::string_view message) {
    return formatText("%s [%lu] ", logTimeStamp().c_str(), currentThreadId()).append(message);
}

void writeDebugLine(const std::string& message) {
    static const std::vector<Path> paths = debugLogPaths();
    static std::atomic<unsigned> lines;
    if (toWide(message).size() >= kMaxDebugMessage) return;

    const bool checkSize = ++lines % kLinesBetweenSizeChecks == 0;
    const std::string line = stampedLine(message);
    for (const Path& path : paths) {
        if (checkSize) deleteFileIfLarger(path, kDebugLogLimit);
        appendLogLine(path, line);
    }
    writeToDebugger(message);
}

void writeWinDiagLine(const std::string& text) {
    static const Path path = chooseLogPath("zavu_windiag.log");
    static std::atomic<unsigned> lines;
    if (lines >= kMaxWinDiagLines) return;
    ++lines;
    deleteFileIfLarger(path, kWinDiagLogLimit);
    appendLogLine(path, formatText("%s [pid=%lu tid=%lu] %s", logTimeStamp().c_str(),
                                   currentProcessId(), currentThreadId(), text.c_str()));
}

void writeTrace(const std::string& text) {
    writeToDebugger(utf8Prefix(text, kMaxTraceBytes));
}

}  // namespace

bool debugEnabled() {
    static const bool enabled = environmentSwitch("ZAVU_DEBUG") == '1';
    return enabled;
}

bool winDiagEnabled() {
    static const bool enabled = environmentSwitch("ZAVU_WINDIAG") == '1';
    return enabled;
}

bool composeEnabled() {
    static const bool enabled = environmentSwitch("ZAVU_COMPOSE") != '0';
    return enabled;
}

void debugLog(const char* format, ...) {
    if (!debugEnabled()) return;
    std::va_list arguments;
    va_start(arguments, format);
    writeDebugLine(formatTextV(format, arguments));
    va_end(arguments);
}

void canaryLog(std::string_view message) {
    if (!debugEnabled()) return;
    static const Path path = chooseLogPath("zavu_canary.log");
    static std::atomic<unsigned> lines;
    if (++lines % kLinesBetweenSizeChecks == 0) deleteFileIfLarger(path, kCanaryLogLimit);
    appendLogLine(path, stampedLine(message));
}

void winDiagLog(const char* format, ...) {
    if (!winDiagEnabled()) return;
    std::va_list arguments;
    va_start(arguments, format);
    writeWinDiagLine(formatTextV(format, arguments));
    va_end(arguments);
}

void debugTrace(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeTrace(formatTextV(format, arguments));
    va_end(arguments);
}

void debugTraceTyped(const char* format, ...) {
    if (!debugEnabled()) return;
    std::va_list arguments;
    va_start(arguments, format);
    writeTrace(formatTextV(format, arguments));
    va_end(arguments);
}

std::string logTimeStamp() {
    const LocalTime now = localTime();
    return formatText("%04d-%02d-%02d %02d:%02d:%02d.%03d", now.year, now.month, now.day, now.hour,
                      now.minute, now.second, now.millisecond);
}

void appendLogLine(const Path& file, std::string_view line) {
    std::string bytes;
    for (const wchar_t unit : toWide(line) + L"\r\n") {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    appendToFile(file, bytes);
}

}  // namespace zavu
