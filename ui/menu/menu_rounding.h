#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace zavu {

// While it lives, rounds the corners of the menu window that the system opens on this thread.
// That window is the system's own, so only hooks can tell when it appears and has a size; a timer
// on the menu host steps in where no size message comes.
class MenuRounding {
public:
    static constexpr UINT_PTR kTimer = 62881;

    explicit MenuRounding(HWND host);
    MenuRounding(const MenuRounding&) = delete;
    MenuRounding& operator=(const MenuRounding&) = delete;
    ~MenuRounding();

    void onTimer();

private:
    struct Unhooker {
        void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
    };
    using Hook = std::unique_ptr<std::remove_pointer_t<HHOOK>, Unhooker>;

    static LRESULT CALLBACK menuCbtHook(int code, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK menuCallWndProcHook(int code, WPARAM wParam, LPARAM lParam) noexcept;

    void onWindowCreated(HWND window);
    void onWindowMessage(const CWPSTRUCT& message);
    void startTimer();
    SIZE menuSize() const;
    void round(const char* occasion);

    HWND m_host;
    HWND m_menuWindow = nullptr;
    int m_radius = 0;
    int m_retries = 0;
    bool m_rounding = false;  // Setting the region sends messages of its own.
    Hook m_creationHook;
    Hook m_messageHook;
};

}  // namespace zavu
