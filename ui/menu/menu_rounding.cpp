#include "ui/menu/menu_rounding.h"

#include <cstdarg>

#include "base/log.h"
#include "base/system.h"
#include "ui/toolkit/draw.h"
#include "ui/toolkit/process.h"
#include "ui/toolkit/screen.h"

namespace zavu {
namespace {

constexpr std::string_view kSystemMenuClass = "#32768";
constexpr int kMenuRadius = 8;
constexpr UINT kTimerDelayMs = 20;
constexpr int kMostRetries = 5;

// Hook procedures carry no context.
thread_local MenuRounding* t_rounding = nullptr;

// Also called from hooks and a destructor, which must not throw.
ZAVU_PRINTF(1) void roundLog(const char* format, ...) noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    try {
        appendLogLine(tempFolder() / "zavu_menu_round.log",
                      formatText("[t=%lu pid=%lu] ", currentThreadId(), currentProcessId()) +
                          formatTextV(format, arguments));
    } catch (...) {
        // The line is lost.
    }
    va_end(arguments);
}

constexpr bool hasSize(SIZE size) {
    constexpr int kSmallest = 9;
    return size.cx >= kSmallest && size.cy >= kSmallest;
}

}  // namespace

MenuRounding::MenuRounding(HWND host)
    : m_host(host),
      m_creationHook(SetWindowsHookExW(WH_CBT, menuCbtHook, nullptr, GetCurrentThreadId())) {
    t_rounding = this;
}

MenuRounding::~MenuRounding() {
    t_rounding = nullptr;
    KillTimer(m_host, kTimer);
    if (!m_menuWindow) return;
    // The system may keep the window for the host's own menus.
    SetWindowRgn(m_menuWindow, nullptr, TRUE);
    roundLog("[round] restored");
}

void MenuRounding::onTimer() {
    KillTimer(m_host, kTimer);
    if (!m_menuWindow) {
        roundLog("[round] FAIL(timer): g_roundMenuWnd null");
    } else if (!IsWindow(m_menuWindow)) {
        roundLog("[round] FAIL(timer): menu wnd gone");
        m_menuWindow = nullptr;
    } else if (const SIZE size = menuSize(); !hasSize(size) && m_retries < kMostRetries) {
        roundLog("[round] retry %d: client=%ldx%ld", ++m_retries, size.cx, size.cy);
        startTimer();
    } else {
        round("");
    }
}

LRESULT CALLBACK MenuRounding::menuCbtHook(int code, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        if (code == HCBT_CREATEWND && t_rounding) {
            t_rounding->onWindowCreated(reinterpret_cast<HWND>(wParam));
        }
    } catch (...) {
        // The menu keeps its square corners.
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MenuRounding::menuCallWndProcHook(int code, WPARAM wParam,
                                                   LPARAM lParam) noexcept {
    if (code == HC_ACTION && t_rounding) {
        t_rounding->onWindowMessage(*reinterpret_cast<const CWPSTRUCT*>(lParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void MenuRounding::onWindowCreated(HWND window) {
    if (windowClassName(window) != kSystemMenuClass) return;
    m_menuWindow = window;
    m_retries = 0;
    m_radius = getWindowDpi(window)(kMenuRadius);
    if (!m_messageHook) {
        m_messageHook.reset(
            SetWindowsHookExW(WH_CALLWNDPROC, menuCallWndProcHook, nullptr, GetCurrentThreadId()));
    }
    startTimer();
    roundLog("[round] menu created %p r=%d callHook=%p", static_cast<void*>(window), m_radius,
             static_cast<void*>(m_messageHook.get()));
}

void MenuRounding::onWindowMessage(const CWPSTRUCT& message) {
    if (m_rounding || message.hwnd != m_menuWindow) return;
    if (message.message == WM_SIZE && hasSize(menuSize())) round("(WM_0005)");
    if (message.message == WM_SHOWWINDOW && hasSize(menuSize())) round("(WM_0018)");
}

void MenuRounding::startTimer() {
    SetTimer(m_host, kTimer, kTimerDelayMs, nullptr);
}

SIZE MenuRounding::menuSize() const {
    RECT client{};
    GetClientRect(m_menuWindow, &client);
    return sizeOf(client);
}

void MenuRounding::round(const char* occasion) {
    m_rounding = true;
    applyRoundRegion(m_menuWindow, m_radius);
    m_rounding = false;
    const SIZE size = menuSize();
    roundLog("[round] MENU%s %ldx%ld r=%d tray=0", occasion, size.cx, size.cy, m_radius);
}

}  // namespace zavu
