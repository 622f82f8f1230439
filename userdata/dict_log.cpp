#include "userdata/dict_log.h"

#include <cstdarg>

#include "base/log.h"
#include "base/system.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxLineBytes = 511;

void logTo(std::string_view fileName, const char* format, std::va_list arguments) {
    if (!debugEnabled()) return;
    const std::string line(utf8Prefix(formatTextV(format, arguments), kMaxLineBytes));
    writeToDebugger(line);
    appendToFile(tempFolder() / fileName, line + "\r\n");
}

}  // namespace

void auxLog(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    logTo("zavu_aux.log", format, arguments);
    va_end(arguments);
}

void user1Log(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    logTo("zavu_user1.log", format, arguments);
    va_end(arguments);
}

}  // namespace zavu
