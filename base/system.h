#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/file.h"

namespace zavu {

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int dayOfWeek = 0;  // 0 is Sunday.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

LocalTime localTime();
// Whole days since 1970-01-01 UTC.
std::uint32_t currentDay();

// Empty when the variable is not set.
std::string environmentValue(const char* name);
// The first character of a switch variable; NUL when it is unset or longer than seven characters.
char environmentSwitch(const char* name);
// The path that a variable names; empty when it is not set.
Path environmentPath(const char* name);

Path tempFolder();
// C:\ on Windows; elsewhere there is no such place, and the temporary folder stands in.
Path systemDriveRoot();
// The library or program that this code is linked into.
Path modulePath();

unsigned long currentProcessId();
unsigned long currentThreadId();
// The system's code for the calling thread's latest failure.
unsigned long lastSystemError();
void setLastSystemError(unsigned long error);

void writeToDebugger(std::string_view text);

}  // namespace zavu
