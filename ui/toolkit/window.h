#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "ui/toolkit/geometry.h"

namespace zavu {

// Every class has the arrow cursor and no background brush.
struct WindowClass {
    const wchar_t* name;
    UINT style = 0;
};

// How a second press of the left button soon after the first reaches a window.
enum class SecondPress {
    AsPress,        // WM_LBUTTONDOWN, like the first.
    AsDoubleClick,  // WM_LBUTTONDBLCLK.
};

// The class of the input method's own small windows, which are painted anew whenever their size
// changes.
constexpr WindowClass toolkitClass(const wchar_t* name, SecondPress secondPress) {
    const UINT doubleClicks = secondPress == SecondPress::AsDoubleClick ? CS_DBLCLKS : 0;
    return {name, CS_HREDRAW | CS_VREDRAW | doubleClicks};
}

// True when the class is registered, now or before. Window::createWindow does this by itself.
bool registerWindowClass(const WindowClass& windowClass);
// For the library's unloading: a class left behind would lead the next load into freed code.
void unregisterWindowClasses();
// A window of ours exists or its procedure is on some stack, so the library must stay loaded.
bool anyWindowInUse();

struct WindowOptions {
    DWORD style = WS_POPUP;
    DWORD exStyle = 0;
    const wchar_t* title = L"";
    RECT bounds{};
    HWND parent = nullptr;
};

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

// Empty leaves the message to the system.
using MessageResult = std::optional<LRESULT>;

// An object that owns a window and receives its messages. Without a window, every operation on it
// does nothing.
//
// A callback or a modal loop may destroy the object under a running handler. Such a handler either
// touches no member afterwards or asks lifetime() first.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND hwnd() const { return m_hwnd; }
    bool exists() const { return m_hwnd != nullptr; }
    bool isVisible() const { return m_hwnd && IsWindowVisible(m_hwnd); }
    RECT clientRect() const;
    RECT windowRect() const;
    POINT toScreen(POINT clientPoint) const;
    POINT toClient(POINT screenPoint) const;
    Dpi dpi() const;

    void hide();
    void invalidate();

protected:
    // True at once when the window exists.
    bool createWindow(const WindowClass& windowClass, const WindowOptions& options);
    // The object gets no further messages, not even WM_DESTROY.
    void destroyWindow();

    // Neither activates the window.
    void moveWindow(POINT corner, HWND insertAfter = HWND_TOPMOST);
    void resizeWindow(SIZE size);
    // Asks for one WM_MOUSELEAVE.
    void trackMouseLeave();

    // Expires with the object.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

    // From WM_NCCREATE on. An exception ends the message and goes no further.
    virtual MessageResult onMessage(const Message& message) = 0;

private:
    friend bool registerWindowClass(const WindowClass& windowClass);
    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT id, WPARAM wParam,
                                            LPARAM lParam) noexcept;
    void attach(HWND hwnd);
    HWND detach();

    HWND m_hwnd = nullptr;
    std::shared_ptr<const void> m_lifetime = std::make_shared<char>();
};

// Calls a copy of the callback, if one is set, so that the call may destroy the original.
template <typename... Parameters, typename... Arguments>
void notify(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace zavu
