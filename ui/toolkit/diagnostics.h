#pragma once

#include <windows.h>

#include <atomic>
#include <string>

// Lines for the window-diagnostics log. They cost nothing while it is off.
namespace zavu {

void logEnvironment(const std::string& label);
void logForeground(const std::string& label);
void logWindow(const std::string& label, HWND window);
// Straight after the attempt, while the system's error code still tells why `window` is null.
void logCreation(const char* name, HWND window);

// Lets a frequent line through only the first few times in a process.
class LogBudget {
public:
    constexpr explicit LogBudget(int lines) : m_left(lines) {}

    bool take() { return m_left > 0 && m_left-- > 0; }

private:
    std::atomic<int> m_left;
};

}  // namespace zavu
