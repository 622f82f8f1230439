#pragma once

#include <string>
#include <string_view>

#include "base/file.h"
#include "base/text.h"

// Diagnostics. Formats and arguments are UTF-8; the files are UTF-16. Logging never changes what
// the program does, and a line that cannot be written is lost.
namespace zavu {

bool debugEnabled();    // ZAVU_DEBUG begins with 1.
bool winDiagEnabled();  // ZAVU_WINDIAG begins with 1.
bool composeEnabled();  // ZAVU_COMPOSE does not begin with 0.

// zavu_debug.log in the temporary and the user-profile folder, while debugEnabled.
void debugLog(const char* format, ...) ZAVU_PRINTF(1);
// Milestones in zavu_canary.log, while debugEnabled.
void canaryLog(std::string_view message);
// zavu_windiag.log, while winDiagEnabled.
void winDiagLog(const char* format, ...) ZAVU_PRINTF(1);

// The debugger output, always. Any process can read it, so never pass what the user typed.
void debugTrace(const char* format, ...) ZAVU_PRINTF(1);
// The debugger output for lines that carry typed keys or text, only while debugEnabled.
void debugTraceTyped(const char* format, ...) ZAVU_PRINTF(1);

// For logs with a file of their own: "2025-01-31 09:05:00.123", and one UTF-16 line with CR LF.
std::string logTimeStamp();
void appendLogLine(const Path& file, std::string_view line);

}  // namespace zavu
