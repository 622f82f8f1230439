#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace zavu {

// Runs foreign code and gives the exception code when it ended in a hardware fault or a C++
// exception. A fault abandons the frames of `work` without running their destructors.
std::optional<DWORD> runGuarded(const std::function<void()>& work);

}  // namespace zavu
