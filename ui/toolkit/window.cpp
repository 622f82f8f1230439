#include "ui/toolkit/window.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "base/text.h"
#include "ui/toolkit/process.h"
#include "ui/toolkit/screen.h"

namespace zavu {
namespace {

std::mutex g_classesLock;
std::vector<const wchar_t*> g_classes;

// Windows that exist, plus procedures that are running.
std::atomic<int> g_uses = 0;

struct RunningProcedure {
    RunningProcedure() { ++g_uses; }
    RunningProcedure(const RunningProcedure&) = delete;
    RunningProcedure& operator=(const RunningProcedure&) = delete;
    ~RunningProcedure() { --g_uses; }
};

}  // namespace

bool registerWindowClass(const WindowClass& windowClass) {
    const std::scoped_lock lock(g_classesLock);
    if (contains(g_classes, std::wstring_view(windowClass.name))) return true;
    const WNDCLASSEXW description{.cbSize = sizeof(description),
                                  .style = windowClass.style,
                                  .lpfnWndProc = Window::windowProcedure,
                                  .hInstance = moduleHandle(),
                                  .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                  .lpszClassName = windowClass.name};
    if (!RegisterClassExW(&description)) return false;
    g_classes.push_back(windowClass.name);
    return true;
}

void unregisterWindowClasses() {
    const std::scoped_lock lock(g_classesLock);
    std::erase_if(g_classes,
                  [](const wchar_t* name) { return UnregisterClassW(name, moduleHandle()) != 0; });
}

bool anyWindowInUse() {
    return g_uses > 0;
}

Window::~Window() {
    destroyWindow();
}

RECT Window::clientRect() const {
    RECT rect{};
    if (m_hwnd) GetClientRect(m_hwnd, &rect);
    return rect;
}

RECT Window::windowRect() const {
    RECT rect{};
    if (m_hwnd) GetWindowRect(m_hwnd, &rect);
    return rect;
}

POINT Window::toScreen(POINT clientPoint) const {
    if (m_hwnd) ClientToScreen(m_hwnd, &clientPoint);
    return clientPoint;
}

POINT Window::toClient(POINT screenPoint) const {
    if (m_hwnd) ScreenToClient(m_hwnd, &screenPoint);
    return screenPoint;
}

Dpi Window::dpi() const {
    return getWindowDpi(m_hwnd);
}

void Window::hide() {
    if (m_hwnd) ShowWindow(m_hwnd, SW_HIDE);
}

void Window::invalidate() {
    if (m_hwnd) InvalidateRect(m_hwnd, nullptr, FALSE);
}

bool Window::createWindow(const WindowClass& windowClass, const WindowOptions& options) {
    if (m_hwnd) return true;
    const RECT& bounds = options.bounds;
    return registerWindowClass(windowClass) &&
           CreateWindowExW(options.exStyle, windowClass.name, options.title, options.style,
                           bounds.left, bounds.top, widthOf(bounds), heightOf(bounds),
                           options.parent, nullptr, moduleHandle(), this);
}

void Window::destroyWindow() {
    if (!m_hwnd) return;
    const HWND hwnd = detach();
    if (DestroyWindow(hwnd)) return;
    // Only the window's own thread may destroy it, perhaps after this library has gone.
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

void Window::moveWindow(POINT corner, HWND insertAfter) {
    if (!m_hwnd) return;
    SetWindowPos(m_hwnd, insertAfter, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void Window::resizeWindow(SIZE size) {
    if (!m_hwnd || size == sizeOf(windowRect())) return;
    SetWindowPos(m_hwnd, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::trackMouseLeave() {
    TRACKMOUSEEVENT request{.cbSize = sizeof(request), .dwFlags = TME_LEAVE, .hwndTrack = m_hwnd};
    TrackMouseEvent(&request);
}

void Window::attach(HWND hwnd) {
    m_hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ++g_uses;
}

HWND Window::detach() {
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
    --g_uses;
    return std::exchange(m_hwnd, nullptr);
}

LRESULT CALLBACK Window::windowProcedure(HWND hwnd, UINT id, WPARAM wParam,
                                         LPARAM lParam) noexcept {
    const RunningProcedure running;
    if (id == WM_NCCREATE) {
        static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)
            ->attach(hwnd);
    }
    if (auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
        if (id == WM_NCDESTROY) window->detach();
        try {
            if (const MessageResult result = window->onMessage({id, wParam, lParam})) {
                return *result;
            }
        } catch (...) {
            OutputDebugStringW(L"[ZAVU] a window message ended in an exception\n");
        }
    }
    return DefWindowProcW(hwnd, id, wParam, lParam);
}

}  // namespace zavu
