#include "ui/toolkit/screen.h"

#include "ui/toolkit/gdi.h"
#include "ui/toolkit/process.h"

namespace zavu {
namespace {

RECT workAreaOf(HMONITOR monitor) {
    MONITORINFO info{.cbSize = sizeof(info)};
    return monitor && GetMonitorInfoW(monitor, &info) ? info.rcWork : primaryWorkArea();
}

}  // namespace

Dpi getWindowDpi(HWND window) {
    static const auto dpiForWindow =
        systemFunction<UINT WINAPI(HWND)>(L"user32.dll", "GetDpiForWindow");
    if (dpiForWindow && window) {
        if (const UINT dpi = dpiForWindow(window)) return {static_cast<int>(dpi)};
    }
    const WindowDc dc(window);
    const int dpi = dc.get() ? GetDeviceCaps(dc.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? Dpi{dpi} : Dpi{};
}

RECT primaryWorkArea() {
    RECT area{};
    return SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0) ? area : virtualScreen();
}

RECT workAreaNear(POINT point) {
    return workAreaOf(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

RECT workAreaNear(HWND window) {
    return workAreaOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

RECT virtualScreen() {
    return rectAt(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                  GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

POINT cursorPosition() {
    POINT point{};
    GetCursorPos(&point);
    return point;
}

}  // namespace zavu
