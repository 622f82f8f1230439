#pragma once

#include <functional>
#include <optional>

#include "ui/toolkit/gdi.h"
#include "ui/toolkit/popup.h"

namespace zavu {

// From left to right.
enum class StatusButton { ChineseEnglish, Punctuation, Width, TextBoard, InputMode };

struct StatusModes {
    bool activated = false;
    bool englishMode = false;
    bool chinesePunct = true;
    bool fullWidth = false;
    InputMode inputMode = InputMode::Quanpin;
};

// The desktop or a taskbar.
bool isShellSurface(HWND window);
// The shell and Task Manager take text too, but get no status bar.
bool hostAllowsStatusBar();

// The floating bar that shows the modes and switches them; invalidate() it when one has changed.
// From the first show() on, a watchdog keeps it on the screen exactly while it is switched on in
// g_config, its owner is activated and this application is in front.
class StatusBar final : public ToolWindow {
public:
    std::function<StatusModes()> modesCallback;
    std::function<void(StatusButton)> clickCallback;
    std::function<void(POINT screenPoint)> menuCallback;

    bool create();
    void show() override;

    static RECT buttonRect(StatusButton button, const RECT& client, Dpi scale);

private:
    MessageResult onMessage(const Message& message) override;
    RECT place(const RECT& workArea, Dpi scale) const override;
    void createFonts(Dpi scale) override;
    void paint(HDC dc, const RECT& client) override;
    void onLeftButtonDown(POINT point) override;
    void onContextMenu(POINT screenPoint) override;
    void onHover(std::optional<POINT> point) override;

    StatusModes modes() const;
    std::optional<StatusButton> hitTest(POINT point) const;
    void runWatchdog();
    void drawButton(HDC dc, StatusButton button, const RECT& rect, const StatusModes& shown) const;

    Font m_smallFont;
    Font m_largeFont;
    std::optional<StatusButton> m_hover;
};

}  // namespace zavu
