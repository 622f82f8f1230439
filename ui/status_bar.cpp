#include "ui/status_bar.h"

#include <array>

#include "base/log.h"
#include "ui/status_icons.h"
#include "ui/toolkit/diagnostics.h"
#include "ui/toolkit/draw.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/process.h"

namespace zavu {
namespace {

constexpr WindowClass kClass = toolkitClass(L"ZAVUStatusBar", SecondPress::AsPress);
constexpr UINT_PTR kWatchdogTimer = 62898;
constexpr UINT kWatchdogPeriodMs = 1500;

constexpr std::array kButtons = {StatusButton::ChineseEnglish, StatusButton::Punctuation,
                                 StatusButton::Width, StatusButton::TextBoard,
                                 StatusButton::InputMode};
constexpr int kMargin = 4;

constexpr COLORREF kQuanpinBadge = RGB(0, 120, 215);
constexpr COLORREF kShuangpinBadge = RGB(0, 153, 76);
constexpr COLORREF kBadgeText = RGB(255, 255, 255);

// Browsers and editors spread their windows over several processes of one executable.
bool belongsToThisApplication(HWND window) {
    const DWORD process = windowProcessId(window);
    if (process == GetCurrentProcessId()) return true;
    const Path executable = processExecutable(process);
    return !executable.empty() && samePathIgnoringCase(executable, hostExecutable());
}

void drawGrip(HDC dc, const RECT& client, Dpi scale, COLORREF colour) {
    const POINT centre{scale(kMargin) + scale(14) / 2, centreOf(client).y};
    for (const int offset : {-scale(4), 0, scale(4)}) {
        fillCircle(dc, {centre.x, centre.y + offset}, scale(2), colour);
    }
}

}  // namespace

bool isShellSurface(HWND window) {
    constexpr std::array<std::string_view, 4> kShellClasses = {
        "Progman", "WorkerW", "Shell_TrayWnd", "Shell_SecondaryTrayWnd"};
    return window &&
           (window == GetShellWindow() || contains(kShellClasses, windowClassName(window)));
}

bool hostAllowsStatusBar() {
    const Path name = hostExecutable().filename();
    return !samePathIgnoringCase(name, L"explorer.exe") &&
           !samePathIgnoringCase(name, L"taskmgr.exe");
}

bool StatusBar::create() {
    if (exists()) return true;
    createToolWindow(kClass);
    logCreation("StatusBar", hwnd());
    return exists();
}

void StatusBar::show() {
    if (!exists()) return;
    logWindow("StatusBar::show BEFORE", hwnd());
    ToolWindow::show();
    SetTimer(hwnd(), kWatchdogTimer, kWatchdogPeriodMs, nullptr);
    logWindow("StatusBar::show AFTER", hwnd());
}

RECT StatusBar::buttonRect(StatusButton button, const RECT& client, Dpi scale) {
    const int margin = scale(kMargin);
    const int width = scale(33);
    const int left = margin + scale(16) + width * static_cast<int>(button);
    return {left, margin, left + width, client.bottom - margin};
}

MessageResult StatusBar::onMessage(const Message& message) {
    if (message.id != WM_TIMER || message.wParam != kWatchdogTimer) {
        return ToolWindow::onMessage(message);
    }
    runWatchdog();
    return 0;
}

RECT StatusBar::place(const RECT& workArea, Dpi scale) const {
    const int right = workArea.right - scale(30);
    const int bottom = workArea.bottom - scale(60);
    return {right - scale(189), bottom - scale(34), right, bottom};
}

void StatusBar::createFonts(Dpi scale) {
    m_smallFont = makeFont(uiFontFace(), scale.fontHeight(10));
    m_largeFont = makeFont(uiFontFace(), scale.fontHeight(12));
}

void StatusBar::onLeftButtonDown(POINT point) {
    if (const auto button = hitTest(point)) return notify(clickCallback, *button);
    onHover(std::nullopt);
    beginDrag();
}

void StatusBar::onContextMenu(POINT screenPoint) {
    notify(menuCallback, screenPoint);
}

void StatusBar::onHover(std::optional<POINT> point) {
    change(m_hover, point ? hitTest(*point) : std::nullopt);
}

StatusModes StatusBar::modes() const {
    return modesCallback ? modesCallback() : StatusModes{};
}

std::optional<StatusButton> StatusBar::hitTest(POINT point) const {
    for (const StatusButton button : kButtons) {
        if (isInside(point, buttonRect(button, clientRect(), dpi()))) return button;
    }
    return std::nullopt;
}

// The framework does not report every loss of the foreground, and a bar left behind would float
// above all other programs.
void StatusBar::runWatchdog() {
    const HWND foreground = GetForegroundWindow();
    const bool sameApplication = belongsToThisApplication(foreground);
    const bool shell = isShellSurface(foreground);
    const bool activated = modes().activated;
    const bool shouldShow = sameApplication && !shell && g_config.status_bar && activated;

    static LogBudget budget(10);
    if (budget.take()) {
        logForeground("watchdog: decision");
        winDiagLog(
            "[WD] sameApp=%d shellSurface=%d cfgOn=%d tipActive=%d shouldShow=%d visible=%d fg=%p",
            sameApplication, shell, g_config.status_bar, activated, shouldShow, isVisible(),
            static_cast<void*>(foreground));
    }
    if (shouldShow == isVisible()) return;
    shouldShow ? show() : hide();
}

void StatusBar::paint(HDC dc, const RECT& client) {
    const Dpi scale = dpi();
    const StatusModes shown = modes();
    drawFrame(dc, client);
    drawGrip(dc, client, scale, palette().mutedText);
    for (const StatusButton button : kButtons) {
        drawButton(dc, button, buttonRect(button, client, scale), shown);
    }
}

void StatusBar::drawButton(HDC dc, StatusButton button, const RECT& rect,
                           const StatusModes& shown) const {
    const Dpi scale = dpi();
    const COLORREF ink = palette().secondaryText;
    const COLORREF background =
        button == m_hover ? palette().highlightBackground : palette().background;
    fillRoundRect(dc, inset(rect, scale(1), 0), scale(4), background, background);
    // The pictures bring their background with them, which must spare the plate's corners.
    const RECT picture = inset(rect, scale(5), 0);
    const auto drawIcon = [&](StatusIcon icon) {
        drawStatusIcon(dc, picture, scale, icon, background, ink);
    };
    const bool shuangpin = shown.inputMode == InputMode::Shuangpin;
    switch (button) {
        case StatusButton::ChineseEnglish:
            return drawText(dc, shown.englishMode ? "英" : "中", rect, m_largeFont.get(), ink,
                            kCentred);
        case StatusButton::Punctuation:
            return drawIcon(shown.chinesePunct ? StatusIcon::ChinesePunct
                                               : StatusIcon::WesternPunct);
        case StatusButton::Width:
            return drawIcon(shown.fullWidth ? StatusIcon::FullWidth : StatusIcon::HalfWidth);
        case StatusButton::TextBoard:
            return drawIcon(StatusIcon::TextBoard);
        case StatusButton::InputMode:
            drawSmoothBadge(dc, picture, scale, background,
                            shuangpin ? kShuangpinBadge : kQuanpinBadge);
            return drawText(dc, shuangpin ? "双" : "全", rect, m_smallFont.get(), kBadgeText,
                            kCentred);
    }
}

}  // namespace zavu
