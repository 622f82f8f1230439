#include "ui/toolkit/process.h"

#include <array>

#include "base/text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zavu {
namespace {

constexpr DWORD kLongestPath = 32768;

}  // namespace

HINSTANCE moduleHandle() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HMODULE loadSystemLibrary(const wchar_t* fileName) {
    return LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

Path hostExecutable() {
    std::wstring path(kLongestPath, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), kLongestPath);
    return path.substr(0, length);
}

Path processExecutable(DWORD processId) {
    const KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    std::wstring path(kLongestPath, L'\0');
    DWORD length = kLongestPath;
    if (!process || !QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) return {};
    return path.substr(0, length);
}

bool samePathIgnoringCase(const Path& a, const Path& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool isPackagedProcess() {
    static const auto packageFullName =
        systemFunction<LONG WINAPI(UINT32*, PWSTR)>(L"kernel32.dll", "GetCurrentPackageFullName");
    UINT32 length = 0;
    return packageFullName && packageFullName(&length, nullptr) == ERROR_INSUFFICIENT_BUFFER;
}

DWORD windowProcessId(HWND window) {
    DWORD processId = 0;
    if (window) GetWindowThreadProcessId(window, &processId);
    return processId;
}

std::string windowClassName(HWND window) {
    std::array<wchar_t, 256> name{};
    if (window) GetClassNameW(window, name.data(), name.size());
    return toUtf8(name.data());
}

}  // namespace zavu
