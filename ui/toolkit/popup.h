#pragma once

#include <optional>

#include "ui/toolkit/theme.h"
#include "ui/toolkit/window.h"

namespace zavu {

// Where a window belongs while the mouse drags it.
class WindowDrag {
public:
    explicit WindowDrag(const RECT& windowAtStart);

    POINT travelled() const;
    POINT corner() const;
    const RECT& windowAtStart() const { return m_window; }

private:
    POINT m_cursor;
    RECT m_window;
};

// A modal window leaves the foreground with its owner. Where the owner takes no keys, this hands
// it back at the end of the scope, so that the user can type on.
class ForegroundLoan {
public:
    explicit ForegroundLoan(HWND borrower) : m_borrower(borrower) {}
    ForegroundLoan(const ForegroundLoan&) = delete;
    ForegroundLoan& operator=(const ForegroundLoan&) = delete;
    ~ForegroundLoan() {
        if (GetForegroundWindow() == m_borrower) SetForegroundWindow(m_lender);
    }

private:
    HWND m_borrower;
    HWND m_lender = GetForegroundWindow();
};

// A borderless, rounded window that never takes the focus from the application being typed into.
class Popup : public Window {
protected:
    bool createPopup(const WindowClass& windowClass, SIZE size, DWORD exStyle = WS_EX_TOPMOST);

    MessageResult onMessage(const Message& message) override;

    virtual void paint(HDC dc, const RECT& client) = 0;
    virtual int cornerRadius() const;
    // All three take a client point.
    virtual void onLeftButtonDown(POINT point) = 0;
    // The second press of a double click, which only a class with CS_DBLCLKS hears.
    // It does nothing unless this is overridden.
    virtual void onLeftDoubleClick(POINT /*point*/) {}
    virtual void onRightButtonDown(POINT point);
    // A right click, unless that is overridden, or the menu key.
    virtual void onContextMenu(POINT /*screenPoint*/) {}

    // The mouse is captured until its button is released. Meanwhile its moves go to onDrag.
    void beginDrag();
    bool isDragging() const { return m_drag.has_value(); }
    virtual void onDrag(const WindowDrag& /*drag*/) {}
    virtual void onDrop() {}

private:
    std::optional<WindowDrag> m_drag;
};

// A popup that stays open beside the document: themed, scaled to its monitor, moved by dragging.
class ToolWindow : public Popup {
public:
    void setTheme(Theme theme);
    virtual void show();

protected:
    // Places the window on the primary monitor's work area by place().
    bool createToolWindow(const WindowClass& windowClass);
    const ThemePalette& palette() const { return m_palette; }
    void drawFrame(HDC dc, const RECT& client) const;

    MessageResult onMessage(const Message& message) override;
    int cornerRadius() const override;
    void onDrag(const WindowDrag& drag) override;

    virtual RECT place(const RECT& workArea, Dpi scale) const = 0;
    virtual void createFonts(Dpi scale) = 0;
    // The client point under the mouse; none once it has left.
    virtual void onHover(std::optional<POINT> point) = 0;

    // For state that shows, such as what the mouse is over.
    template <typename Value>
    void change(Value& shown, const std::type_identity_t<Value>& value) {
        if (shown == value) return;
        shown = value;
        invalidate();
    }

private:
    void setBounds(const RECT& bounds);

    ThemePalette m_palette = getThemePalette(Theme::Light);
};

}  // namespace zavu
