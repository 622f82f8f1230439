#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "base/file.h"

namespace zavu {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using KernelHandle = std::unique_ptr<void, HandleCloser>;

// The library or program that this code is linked into.
HINSTANCE moduleHandle();

// From the system folder only, so that a file planted beside the host never runs. The library
// stays loaded; null when there is none.
HMODULE loadSystemLibrary(const wchar_t* fileName);

// An export that older systems lack; null then. Keep the result in a static.
template <typename Function>
Function* systemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = loadSystemLibrary(library);
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

// Both are empty when they cannot be read.
Path hostExecutable();
Path processExecutable(DWORD processId);
bool samePathIgnoringCase(const Path& a, const Path& b);

bool isPackagedProcess();

// 0 and empty for a null window.
DWORD windowProcessId(HWND window);
std::string windowClassName(HWND window);

}  // namespace zavu
