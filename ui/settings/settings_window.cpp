#include <shellscalingapi.h>

#include <memory>

#include "ui/settings/settings.h"
#include "ui/settings/settings_painter.h"
#include "ui/toolkit/process.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/window.h"

namespace zavu {
namespace {

constexpr WindowClass kSettingsClass{L"ZAVUModernSettingsWnd",
                                     CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS};
constexpr SIZE kSmallestSize{720, 520};
// wParam is the page.
constexpr UINT kShowPageMessage = WM_APP;

Dpi monitorDpi(POINT point) {
    static const auto dpiForMonitor =
        systemFunction<decltype(GetDpiForMonitor)>(L"shcore.dll", "GetDpiForMonitor");
    const HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    UINT x = 0;
    UINT y = 0;
    if (dpiForMonitor && SUCCEEDED(dpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && x != 0) {
        return {static_cast<int>(x)};
    }
    return getWindowDpi(nullptr);
}

// The window has a rounded shape of its own, which Windows 11 would frame with another.
void removeSystemBorder(HWND window) {
    constexpr DWORD kCornerPreference = 33;
    constexpr DWORD kBorderColour = 34;
    constexpr DWORD kDoNotRound = 1;
    constexpr DWORD kColourNone = 0xFFFFFFFE;
    static const auto setAttribute = systemFunction<HRESULT WINAPI(HWND, DWORD, LPCVOID, DWORD)>(
        L"dwmapi.dll", "DwmSetWindowAttribute");
    if (!setAttribute) return;
    setAttribute(window, kBorderColour, &kColourNone, sizeof kColourNone);
    setAttribute(window, kCornerPreference, &kDoNotRound, sizeof kDoNotRound);
}

// It keeps itself alive while its window exists or a message is being handled, for it outlasts the
// text service that opened it and can be closed under one of its own dialogs.
class SettingsWindow final : public Window, public std::enable_shared_from_this<SettingsWindow> {
public:
    SettingsWindow(Config& config, SettingsBridge& bridge) : m_editor(config, bridge) {}

    bool create(HWND owner);

private:
    MessageResult onMessage(const Message& message) override;
    MessageResult onFrameMessage(const Message& message);
    MessageResult onInputMessage(const Message& message);

    void showPage(SettingsPage page);
    void layout();
    void paint(HDC dc) const;
    void limitSize(MINMAXINFO& limits) const;
    void changeDpi(int dpi, const RECT* suggestedBounds);
    LRESULT zoneAt(POINT point) const;
    void press(POINT point);
    void pressCaptionButton(CaptionButton button);

    std::shared_ptr<SettingsWindow> m_self;
    SettingsEditor m_editor;
    Dpi m_dpi = monitorDpi(cursorPosition());
    SettingsFonts m_fonts{m_dpi};
};

std::weak_ptr<SettingsWindow> g_settingsWindow;

bool SettingsWindow::create(HWND owner) {
    const WindowOptions options{
        .style = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                 WS_MAXIMIZEBOX,
        .exStyle = WS_EX_APPWINDOW,
        .title = L"ZAVU 设置",
        .bounds = initialSettingsBounds(workAreaNear(cursorPosition()), m_dpi),
        .parent = owner};
    if (!createWindow(kSettingsClass, options)) return false;
    m_self = shared_from_this();
    removeSystemBorder(hwnd());
    m_editor.switchPage(SettingsPage::General);
    layout();
    return true;
}

MessageResult SettingsWindow::onMessage(const Message& message) {
    const auto keepAlive = shared_from_this();
    switch (message.id) {
        case kShowPageMessage:
            if (message.wParam < kSettingsPageCount)
                showPage(static_cast<SettingsPage>(message.wParam));
            return 0;
        case WM_PAINT:
            paintBuffered(hwnd(), [this](HDC dc, const RECT&) { paint(dc); });
            return 0;
        case WM_ACTIVATE:
            // The modes and the scheme can also be switched from the status bar and by shortcuts.
            m_editor.refresh();
            invalidate();
            return std::nullopt;
        case WM_NCDESTROY:
            m_self.reset();
            return std::nullopt;
        default:
            if (const MessageResult result = onFrameMessage(message)) return result;
            return onInputMessage(message);
    }
}

// The client area covers the whole window, and the system draws nothing of the frame.
MessageResult SettingsWindow::onFrameMessage(const Message& message) {
    switch (message.id) {
        case WM_NCCALCSIZE:
        case WM_NCPAINT:
            return 0;
        case WM_ERASEBKGND:
        case WM_NCACTIVATE:
            return TRUE;
        case WM_NCHITTEST:
            return zoneAt(toClient(pointOf(message.lParam)));
        case WM_NCLBUTTONDBLCLK:
            if (message.wParam != HTCAPTION) return std::nullopt;
            pressCaptionButton(CaptionButton::Maximize);
            return 0;
        case WM_GETMINMAXINFO:
            limitSize(*reinterpret_cast<MINMAXINFO*>(message.lParam));
            return 0;
        case WM_SIZE:
            if (message.wParam != SIZE_MINIMIZED) layout();
            return 0;
        case WM_DPICHANGED:
            changeDpi(HIWORD(message.wParam), reinterpret_cast<const RECT*>(message.lParam));
            return 0;
        default:
            return std::nullopt;
    }
}

MessageResult SettingsWindow::onInputMessage(const Message& message) {
    switch (message.id) {
        case WM_KEYDOWN:
            if (message.wParam != VK_ESCAPE) return std::nullopt;
            pressCaptionButton(CaptionButton::Close);
            return 0;
        case WM_MOUSEMOVE:
            trackMouseLeave();
            if (m_editor.move(pointOf(message.lParam), message.wParam & MK_LBUTTON)) invalidate();
            return 0;
        case WM_MOUSELEAVE:
            if (m_editor.leave()) invalidate();
            return 0;
        case WM_LBUTTONDOWN:
            press(pointOf(message.lParam));
            return 0;
        case WM_LBUTTONUP: {
            WindowPrompts prompts(hwnd());
            m_editor.release(prompts);
            invalidate();
            return 0;
        }
        case WM_MOUSEWHEEL:
            m_editor.turnWheel(GET_WHEEL_DELTA_WPARAM(message.wParam));
            invalidate();
            return 0;
        default:
            return std::nullopt;
    }
}

void SettingsWindow::showPage(SettingsPage page) {
    m_editor.switchPage(page);
    invalidate();
    ShowWindow(hwnd(), SW_SHOWNORMAL);
    SetForegroundWindow(GetLastActivePopup(hwnd()));
}

void SettingsWindow::layout() {
    m_editor.resize({clientRect(), m_dpi});
    if (IsZoomed(hwnd())) {
        SetWindowRgn(hwnd(), nullptr, TRUE);
    } else {
        applyWholeRoundRegion(hwnd(), m_dpi(kSettingsCornerRadius));
    }
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void SettingsWindow::paint(HDC dc) const {
    const Config& config = m_editor.config();
    paintSettings({dc, m_dpi, m_fonts, settingsColours(config.theme)}, m_editor.view(), config,
                  IsZoomed(hwnd()));
}

void SettingsWindow::limitSize(MINMAXINFO& limits) const {
    limits.ptMinTrackSize = {m_dpi(kSmallestSize.cx), m_dpi(kSmallestSize.cy)};
    // A window without a caption would otherwise be maximised over the taskbar.
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST), &monitor)) return;
    limits.ptMaxPosition = {monitor.rcWork.left - monitor.rcMonitor.left,
                            monitor.rcWork.top - monitor.rcMonitor.top};
    limits.ptMaxSize = {widthOf(monitor.rcWork), heightOf(monitor.rcWork)};
}

void SettingsWindow::changeDpi(int dpi, const RECT* suggestedBounds) {
    if (dpi != 0 && dpi != m_dpi.value) {
        m_dpi = {dpi};
        m_fonts = SettingsFonts(m_dpi);
    }
    if (const RECT* bounds = suggestedBounds) {
        SetWindowPos(hwnd(), nullptr, bounds->left, bounds->top, widthOf(*bounds),
                     heightOf(*bounds), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    layout();
}

LRESULT SettingsWindow::zoneAt(POINT point) const {
    const SettingsView& view = m_editor.view();
    const LRESULT zone = view.layout.frame.zoneAt(point);
    const bool onOptionList = view.openDropdown && isInside(point, view.optionList.area);
    return zone == HTCAPTION && onOptionList ? HTCLIENT : zone;
}

void SettingsWindow::press(POINT point) {
    const SettingsHit hit = m_editor.view().layout.hitTest(point);
    if (hit.part == SettingsHit::Part::Caption) return pressCaptionButton(CaptionButton{hit.index});

    WindowPrompts prompts(hwnd());
    m_editor.press(point, prompts);
    invalidate();
}

void SettingsWindow::pressCaptionButton(CaptionButton button) {
    switch (button) {
        case CaptionButton::Minimize:
            ShowWindow(hwnd(), SW_MINIMIZE);
            break;
        case CaptionButton::Maximize:
            ShowWindow(hwnd(), IsZoomed(hwnd()) ? SW_RESTORE : SW_MAXIMIZE);
            break;
        case CaptionButton::Close:
            DestroyWindow(hwnd());
            break;
    }
}

}  // namespace

bool showSettingsWindow(HWND owner, Config& config, SettingsBridge& bridge, SettingsPage page) {
    std::shared_ptr<SettingsWindow> window = g_settingsWindow.lock();
    if (!window || !IsWindow(window->hwnd())) {
        window = std::make_shared<SettingsWindow>(config, bridge);
        if (!window->create(owner)) return false;
        g_settingsWindow = window;
    }
    // The window may belong to another of the host's threads, which must neither be raced nor
    // waited for.
    SendNotifyMessageW(window->hwnd(), kShowPageMessage, static_cast<WPARAM>(page), 0);
    return true;
}

}  // namespace zavu
