#include "ui/toolkit/popup.h"

#include "ui/toolkit/draw.h"
#include "ui/toolkit/screen.h"

namespace zavu {

WindowDrag::WindowDrag(const RECT& windowAtStart)
    : m_cursor(cursorPosition()), m_window(windowAtStart) {}

POINT WindowDrag::travelled() const {
    const POINT cursor = cursorPosition();
    return {cursor.x - m_cursor.x, cursor.y - m_cursor.y};
}

POINT WindowDrag::corner() const {
    const POINT offset = travelled();
    return {m_window.left + offset.x, m_window.top + offset.y};
}

bool Popup::createPopup(const WindowClass& windowClass, SIZE size, DWORD exStyle) {
    return createWindow(windowClass, {.exStyle = WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | exStyle,
                                      .bounds = {0, 0, size.cx, size.cy}});
}

MessageResult Popup::onMessage(const Message& message) {
    switch (message.id) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT:
            paintBuffered(hwnd(), [this](HDC dc, const RECT& client) { paint(dc, client); });
            return 0;
        case WM_SIZE:
            applyRoundRegion(hwnd(), cornerRadius());
            invalidate();
            return 0;
        case WM_LBUTTONDOWN:
            onLeftButtonDown(pointOf(message.lParam));
            return 0;
        case WM_LBUTTONDBLCLK:
            onLeftDoubleClick(pointOf(message.lParam));
            return 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            onRightButtonDown(pointOf(message.lParam));
            return 0;
        case WM_RBUTTONUP:
            // The press has opened the menu; the system would ask for a second one.
            return 0;
        case WM_CONTEXTMENU:
            onContextMenu(pointOf(message.lParam));
            return 0;
        case WM_MOUSEMOVE:
            if (m_drag) onDrag(WindowDrag(*m_drag));
            return 0;
        case WM_LBUTTONUP:
            if (m_drag) {
                m_drag.reset();
                ReleaseCapture();
                onDrop();
            }
            return 0;
        case WM_CAPTURECHANGED:
            m_drag.reset();
            return 0;
        default:
            return std::nullopt;
    }
}

int Popup::cornerRadius() const {
    return kCornerRadius;
}

void Popup::onRightButtonDown(POINT point) {
    onContextMenu(toScreen(point));
}

void Popup::beginDrag() {
    SetCapture(hwnd());
    m_drag.emplace(windowRect());
}

void ToolWindow::setTheme(Theme theme) {
    m_palette = getThemePalette(theme);
    invalidate();
}

void ToolWindow::show() {
    if (!exists()) return;
    createFonts(dpi());
    ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
    SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    invalidate();
}

bool ToolWindow::createToolWindow(const WindowClass& windowClass) {
    if (exists()) return true;
    // Only a window that exists can be asked for its dpi.
    if (!createPopup(windowClass, sizeOf(place({}, Dpi{})))) return false;
    setBounds(place(primaryWorkArea(), dpi()));
    return true;
}

void ToolWindow::drawFrame(HDC dc, const RECT& client) const {
    drawPopupFrame(dc, client, cornerRadius(), m_palette.background, m_palette.border);
}

MessageResult ToolWindow::onMessage(const Message& message) {
    switch (message.id) {
        case WM_MOUSEMOVE:
            if (isDragging()) break;
            onHover(pointOf(message.lParam));
            trackMouseLeave();
            return 0;
        case WM_MOUSELEAVE:
            onHover(std::nullopt);
            return 0;
        case WM_DPICHANGED:
            createFonts(dpi());
            setBounds(*reinterpret_cast<const RECT*>(message.lParam));
            return 0;
    }
    return Popup::onMessage(message);
}

int ToolWindow::cornerRadius() const {
    return dpi()(kCornerRadius);
}

void ToolWindow::onDrag(const WindowDrag& drag) {
    const int staysOnScreen = dpi()(60);
    moveWindow(keepInside(drag.corner(), {staysOnScreen, staysOnScreen}, virtualScreen()));
}

void ToolWindow::setBounds(const RECT& bounds) {
    SetWindowPos(hwnd(), HWND_TOPMOST, bounds.left, bounds.top, widthOf(bounds), heightOf(bounds),
                 SWP_NOACTIVATE);
}

}  // namespace zavu
