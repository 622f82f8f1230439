#include "ui/menu/popup_menu.h"

#include <memory>
#include <utility>
#include <vector>

#include "ui/menu/menu_rounding.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/popup.h"
#include "ui/toolkit/screen.h"

namespace zavu {
namespace {

constexpr WindowClass kHostClass{L"ZAVUMenuHost"};

class OpenMenu;

class MenuHost final : public Window {
public:
    bool create() {
        return createWindow(kHostClass,
                            {.style = 0, .title = L"ZAVU Menu Host", .parent = HWND_MESSAGE});
    }

private:
    MessageResult onMessage(const Message& message) override;
};

// A menu can only be owned by a window of its own thread. Plain pointers, because a thread's
// destructors may run after the library has been unloaded.
thread_local MenuHost* t_host = nullptr;
thread_local OpenMenu* t_openMenu = nullptr;

struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using Menu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

// Everything that one menu needs, for as long as it is on the screen.
class OpenMenu {
public:
    OpenMenu(std::span<const MenuItem> items, HWND host)
        : m_items(items),
          m_host(host),
          m_style{getThemePalette(g_config.theme), getWindowDpi(host)},
          m_font(makeFont(uiFontFace(), m_style.dpi.fontHeight(10))),
          m_background(solidBrush(m_style.palette.background)),
          m_rounding(host) {
        m_style.font = m_font.get();
        t_openMenu = this;
    }
    ~OpenMenu() { t_openMenu = nullptr; }

    // 0 when cancelled.
    UINT track(POINT screenPoint) const {
        const Menu menu = build();
        if (!menu) return 0;
        // A menu closes on a click elsewhere only while its thread has the foreground. Usually the
        // application's window has it already, and then the focus must stay in the document.
        const ForegroundLoan loan(m_host);
        if (GetWindowThreadProcessId(GetForegroundWindow(), nullptr) != GetCurrentThreadId()) {
            SetForegroundWindow(m_host);
        }
        const UINT id = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x,
                                       screenPoint.y, 0, m_host, nullptr);
        // Without a message after it, the host's next menu would close at once.
        PostMessageW(m_host, WM_NULL, 0, 0);
        return id;
    }

    MessageResult onHostMessage(const Message& message) {
        switch (message.id) {
            case WM_MEASUREITEM:
                return measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(message.lParam));
            case WM_DRAWITEM:
                return draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam));
            case WM_TIMER:
                if (message.wParam != MenuRounding::kTimer) return std::nullopt;
                m_rounding.onTimer();
                return 0;
            default:
                return std::nullopt;
        }
    }

private:
    // An item's data is its position plus one.
    Menu build() const {
        Menu menu(CreatePopupMenu());
        if (!menu) return nullptr;
        const MENUINFO background{.cbSize = sizeof(background),
                                  .fMask = MIM_BACKGROUND | MIM_APPLYTOSUBMENUS,
                                  .hbrBack = m_background.get()};
        SetMenuInfo(menu.get(), &background);
        ULONG_PTR data = 0;
        for (const MenuItem& item : m_items) {
            const UINT state = item.kind == MenuItem::Kind::Command ? MF_ENABLED : MF_GRAYED;
            AppendMenuW(menu.get(), MF_OWNERDRAW | state, item.id,
                        reinterpret_cast<LPCWSTR>(++data));
        }
        return menu;
    }

    const MenuItem* itemOf(UINT controlType, ULONG_PTR data) const {
        const bool ours = controlType == ODT_MENU && data >= 1 && data <= m_items.size();
        return ours ? &m_items[data - 1] : nullptr;
    }

    MessageResult measure(MEASUREITEMSTRUCT& request) const {
        const MenuItem* item = itemOf(request.CtlType, request.itemData);
        if (!item) return std::nullopt;
        const SIZE size = measureMenuItem(*item, m_style);
        request.itemWidth = size.cx;
        request.itemHeight = size.cy;
        return TRUE;
    }

    MessageResult draw(const DRAWITEMSTRUCT& request) const {
        const MenuItem* item = itemOf(request.CtlType, request.itemData);
        if (!item) return std::nullopt;
        drawMenuItem(request.hDC, request.rcItem, *item, request.itemState & ODS_SELECTED, m_style);
        return TRUE;
    }

    std::span<const MenuItem> m_items;
    HWND m_host;
    MenuStyle m_style;
    Font m_font;
    Brush m_background;
    MenuRounding m_rounding;
};

MessageResult MenuHost::onMessage(const Message& message) {
    return t_openMenu ? t_openMenu->onHostMessage(message) : std::nullopt;
}

}  // namespace

bool registerMenuHostClass() {
    return registerWindowClass(kHostClass);
}

bool createMenuHost() {
    if (!t_host) t_host = new MenuHost;
    return t_host->create();
}

void destroyMenuHost() {
    if (t_openMenu) EndMenu();
    delete std::exchange(t_host, nullptr);
}

std::optional<UINT> showPopupMenu(std::span<const MenuItem> items, POINT screenPoint) {
    if (items.empty() || t_openMenu) return std::nullopt;
    MenuHost spareHost;
    MenuHost& host = t_host ? *t_host : spareHost;
    if (!host.create()) return std::nullopt;
    const UINT id = OpenMenu(items, host.hwnd()).track(screenPoint);
    if (id == 0) return std::nullopt;
    return id;
}

std::optional<int> showChoiceMenu(std::span<const std::string_view> texts,
                                  std::optional<int> checked, POINT screenPoint) {
    constexpr UINT kFirstId = 1000;
    std::vector<MenuItem> items;
    for (int index = 0; index < std::ssize(texts); ++index) {
        items.push_back({std::string(texts[index]), kFirstId + index, index == checked});
    }
    const std::optional<UINT> id = showPopupMenu(items, screenPoint);
    if (!id) return std::nullopt;
    return static_cast<int>(*id - kFirstId);
}

}  // namespace zavu
