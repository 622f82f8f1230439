#include "ui/toolkit/diagnostics.h"

#include <array>

#include "base/log.h"
#include "base/system.h"
#include "ui/toolkit/gdi.h"
#include "ui/toolkit/process.h"
#include "ui/toolkit/screen.h"

namespace zavu {
namespace {

constexpr char kUnknown[] = "?";

std::string orUnknown(const std::string& text) {
    return text.empty() ? kUnknown : text;
}

std::string executableOf(HWND window) {
    return orUnknown(pathText(processExecutable(windowProcessId(window))));
}

std::string userObjectName(HANDLE object) {
    std::array<wchar_t, 128> name{};
    const bool known = GetUserObjectInformationW(object, UOI_NAME, name.data(),
                                                 sizeof(name) - sizeof(wchar_t), nullptr);
    return known ? toUtf8(name.data()) : kUnknown;
}

const char* integrityLevel() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) return kUnknown;
    const KernelHandle token(opened);
    struct {
        TOKEN_MANDATORY_LABEL label;
        BYTE sid[SECURITY_MAX_SID_SIZE];
    } answer{};
    DWORD size = 0;
    if (!GetTokenInformation(token.get(), TokenIntegrityLevel, &answer, sizeof(answer), &size)) {
        return kUnknown;
    }
    const PSID sid = answer.label.Label.Sid;
    const DWORD level = *GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1);
    constexpr std::array kNames = {"untrusted", "low", "medium", "high", "system"};
    return kNames[std::min<std::size_t>(level / SECURITY_MANDATORY_LOW_RID, kNames.size() - 1)];
}

// GetVersionEx tells a host only what its manifest asks to hear.
DWORD systemBuild() {
    static const auto getVersion =
        systemFunction<LONG WINAPI(OSVERSIONINFOW*)>(L"ntdll.dll", "RtlGetVersion");
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof(version)};
    if (getVersion) getVersion(&version);
    return version.dwBuildNumber;
}

DWORD cloakedState(HWND window) {
    constexpr DWORD kCloakedAttribute = 14;
    static const auto getAttribute = systemFunction<HRESULT WINAPI(HWND, DWORD, void*, DWORD)>(
        L"dwmapi.dll", "DwmGetWindowAttribute");
    DWORD cloaked = 0;
    if (getAttribute) getAttribute(window, kCloakedAttribute, &cloaked, sizeof(cloaked));
    return cloaked;
}

std::string describeRect(const RECT& rect) {
    return formatText("(%ld,%ld)-(%ld,%ld)", rect.left, rect.top, rect.right, rect.bottom);
}

std::string describeRegion(HWND window) {
    const Region region(CreateRectRgn(0, 0, 0, 0));
    const int type = GetWindowRgn(window, region.get());
    RECT box{-1, -1, -1, -1};
    if (type != ERROR) GetRgnBox(region.get(), &box);
    return formatText("rgnType=%d rgnBox=(%ld,%ld,%ld,%ld)", type, box.left, box.top, box.right,
                      box.bottom);
}

}  // namespace

void logEnvironment(const std::string& label) {
    if (!winDiagEnabled()) return;
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    const HWND foreground = GetForegroundWindow();
    winDiagLog(
        "[ENV] %s | exe=%s bits=%zu dll=%s | sessionId=%lu wsta=%s desktop=%s | pkg=%s ilvl=%s | "
        "osbuild=%lu | fg=%p fgExe=%s",
        label.c_str(), orUnknown(pathText(hostExecutable())).c_str(), sizeof(void*) * CHAR_BIT,
        orUnknown(pathText(modulePath())).c_str(), session,
        userObjectName(GetProcessWindowStation()).c_str(),
        userObjectName(GetThreadDesktop(GetCurrentThreadId())).c_str(),
        isPackagedProcess() ? "<packaged>" : "<none>", integrityLevel(), systemBuild(),
        static_cast<void*>(foreground), executableOf(foreground).c_str());
}

void logForeground(const std::string& label) {
    if (!winDiagEnabled()) return;
    const HWND foreground = GetForegroundWindow();
    winDiagLog("[FG] %s | fg=%p pid=%lu class=%s exe=%s | selfPid=%lu", label.c_str(),
               static_cast<void*>(foreground), windowProcessId(foreground),
               orUnknown(windowClassName(foreground)).c_str(), executableOf(foreground).c_str(),
               GetCurrentProcessId());
}

void logWindow(const std::string& label, HWND window) {
    if (!winDiagEnabled()) return;
    if (!window) {
        winDiagLog("[WIN] %s | hwnd=NULL", label.c_str());
        return;
    }
    RECT bounds{};
    GetWindowRect(window, &bounds);
    RECT client{};
    GetClientRect(window, &client);
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &process);
    winDiagLog(
        "[WIN] %s | hwnd=%p vis=%d rect=%s client=%dx%d style=0x%08lx ex=0x%08lx winPid=%lu "
        "winTid=%lu cloaked=%lu %s workArea=%s",
        label.c_str(), static_cast<void*>(window), IsWindowVisible(window),
        describeRect(bounds).c_str(), widthOf(client), heightOf(client),
        GetWindowLongW(window, GWL_STYLE), GetWindowLongW(window, GWL_EXSTYLE), process, thread,
        cloakedState(window), describeRegion(window).c_str(),
        describeRect(workAreaNear(window)).c_str());
}

void logCreation(const char* name, HWND window) {
    const DWORD error = GetLastError();
    if (window) {
        logWindow(formatText("[CREATE] %s created", name), window);
    } else {
        winDiagLog("[CREATE] %s FAILED, GetLastError=%lu", name, error);
    }
}

}  // namespace zavu
