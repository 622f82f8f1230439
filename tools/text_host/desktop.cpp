/*
 * Works the windows of the calling thread as a user would and looks at the result. Mouse input
 * goes through the system's queue, and settle then dispatches messages until none is left; click,
 * drag and turnWheel end with it, so their effects have been handled when they return. The queue
 * functions stop short of that, so that more input can follow first. An action left with once runs
 * from a timer, and so also inside a message loop that keeps the caller waiting, such as a menu's.
 */
#include "tools/text_host/desktop.h"

#include <gdiplus.h>

#include <array>
#include <utility>

namespace zavu::host {
namespace {

constexpr DWORD kPatienceMs = 30'000;
constexpr UINT kPollMs = 10;
constexpr CLSID kPngEncoder = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// There is one slot, so at most one action waits at a time.
struct PendingAction {
    UINT_PTR timer = 0;
    Condition condition;
    std::function<void()> action;
} g_pending;

void CALLBACK pollPendingAction(HWND, UINT, UINT_PTR, DWORD) {
    // A timer message that was already on its way can arrive after KillTimer; the slot is empty
    // then.
    if (!g_pending.action || !g_pending.condition()) return;
    KillTimer(nullptr, g_pending.timer);
    // The slot is emptied before the action runs, so the action can call once again, and a message
    // loop inside it does not start it a second time.
    std::exchange(g_pending, {}).action();
}

// Gives no position: the event happens where the pointer is, so the pointer has to be moved first.
void queueMouseEvent(DWORD flags, int data = 0) {
    INPUT input{.type = INPUT_MOUSE};
    input.mi = {.mouseData = static_cast<DWORD>(data), .dwFlags = flags};
    SendInput(1, &input, sizeof input);
}

bool savePng(HBITMAP bitmap, const Path& file) {
    const Gdiplus::GdiplusStartupInput options;
    ULONG_PTR library = 0;
    if (Gdiplus::GdiplusStartup(&library, &options, nullptr) != Gdiplus::Ok) return false;
    // The temporary bitmap is gone at the end of this statement, as it must be before GDI+ is shut
    // down.
    const auto status = Gdiplus::Bitmap(bitmap, nullptr).Save(file.c_str(), &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(library);
    return status == Gdiplus::Ok;
}

}  // namespace

bool dispatchNextMessage(UINT first, UINT last) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, first, last, PM_REMOVE)) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void settle() {
    while (dispatchNextMessage()) {
    }
}

bool waitUntil(const Condition& condition) {
    const DWORD start = GetTickCount();
    // Messages are handled before each test, the first one included, so the condition sees their
    // effects.
    for (settle(); !condition(); settle()) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms.
        if (GetTickCount() - start > kPatienceMs) return false;
        // Wakes for a new message, or after 10 ms for a condition that changes without one.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    return true;
}

void once(Condition condition, std::function<void()> action) {
    // Passing the old timer's number replaces that timer instead of adding a second one, and 0
    // makes a new one. An action still waiting is dropped for the new one.
    g_pending = {SetTimer(nullptr, g_pending.timer, kPollMs, pollPendingAction),
                 std::move(condition), std::move(action)};
}

std::vector<HWND> visibleWindows() {
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) CALLBACK -> BOOL {
        if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    // Lists top-level windows of this thread only, so those of other programs are never found.
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND findWindow(std::wstring_view className) {
    for (const HWND window : visibleWindows()) {
        std::array<wchar_t, 64> name{};
        GetClassNameW(window, name.data(), static_cast<int>(name.size()));
        if (className == name.data()) return window;
    }
    return nullptr;
}

RECT windowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

void queueMouseMove(HWND window, POINT point) {
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
}

void queueClick(HWND window, POINT point, Button button) {
    queueMouseMove(window, point);
    queueMouseEvent(button == Button::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN);
    queueMouseEvent(button == Button::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP);
}

void click(HWND window, POINT point, Button button) {
    queueClick(window, point, button);
    settle();
}

void doubleClick(HWND window, POINT point) {
    // Both clicks are queued before any message is handled, so that slow work after the first
    // cannot push the second past the double-click time.
    queueClick(window, point);
    click(window, point);
}

void drag(HWND window, POINT from, SIZE distance) {
    queueMouseMove(window, from);
    queueMouseEvent(MOUSEEVENTF_LEFTDOWN);
    // The window has to handle the press before the pointer moves, and the move before the
    // release, or it could miss that it is being dragged.
    settle();
    queueMouseMove(window, {from.x + distance.cx, from.y + distance.cy});
    settle();
    queueMouseEvent(MOUSEEVENTF_LEFTUP);
    settle();
}

void turnWheel(HWND window, POINT point, int notches) {
    // Windows gives the wheel to the window under the pointer, Wine to the one with the focus.
    ClientToScreen(window, &point);
    // The message wants screen coordinates, unlike most mouse messages. Two notches give 240, and
    // negative ones turn the wheel towards the user.
    PostMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA),
                 MAKELPARAM(point.x, point.y));
    settle();
}

bool saveScreenshot(const Path& file) {
    RECT area{};
    for (const HWND window : visibleWindows()) {
        // Paints now what is still waiting to be painted, or the picture would show old content.
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const RECT rect = windowRect(window);
        // UnionRect ignores an empty rectangle, so the first window sets the area without the
        // screen's corner being drawn in.
        UnionRect(&area, &area, &rect);
    }
    // Wine copies what was painted to the screen when the thread looks for messages in vain.
    MSG none;
    // Asks for a message number that is not expected to turn up, and removes nothing, so the queue
    // stays as it was.
    PeekMessageW(&none, nullptr, WM_USER - 1, WM_USER - 1, PM_NOREMOVE);

    const SIZE size = {area.right - area.left, area.bottom - area.top};
    const HDC screen = GetDC(nullptr);
    const HDC canvas = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    SelectObject(canvas, bitmap);
    BitBlt(canvas, 0, 0, size.cx, size.cy, screen, area.left, area.top, SRCCOPY | CAPTUREBLT);
    // Frees the bitmap from the canvas before it is saved, since GDI+ must not be given one that
    // is still selected into a device context.
    DeleteDC(canvas);
    ReleaseDC(nullptr, screen);
    const bool saved = savePng(bitmap, file);
    DeleteObject(bitmap);
    return saved;
}

}  // namespace zavu::host
