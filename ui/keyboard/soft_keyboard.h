#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "ui/keyboard/keyboard_geometry.h"
#include "ui/keyboard/keyboard_layouts.h"
#include "ui/toolkit/gdi.h"
#include "ui/toolkit/popup.h"

namespace zavu {

// The on-screen keyboard of special characters.
class SoftKeyboard final : public ToolWindow {
public:
    // One character; "\b" for the Backspace bar.
    std::function<void(const std::string& text)> outputCallback;

    bool create();

    bool shiftLatch() const { return m_shiftLatch; }
    // What a physical key gives in the current layout; empty when nothing. Unlike a click, it falls
    // back to the unshifted character.
    std::string charForVKey(UINT virtualKey, bool shifted) const;

private:
    RECT place(const RECT& workArea, Dpi scale) const override;
    void createFonts(Dpi scale) override;
    void paint(HDC dc, const RECT& client) override;
    void onLeftButtonDown(POINT point) override;
    // Each press of a key types, however soon it follows the one before.
    void onLeftDoubleClick(POINT point) override { onLeftButtonDown(point); }
    void onHover(std::optional<POINT> point) override;

    const KeyboardLayout& layout() const { return kKeyboardLayouts[m_layout]; }
    KeyboardGeometry geometry() const;
    KeyboardHit hitTest(POINT point) const;
    void press(KeyboardButton button);
    void chooseLayout();
    HFONT fontFor(HDC dc, wchar_t character) const;
    void drawSoftKey(HDC dc, int key, const RECT& rect, Dpi scale) const;

    std::array<Font, 4> m_fallbackFonts;
    std::array<Font, kKeyboardLayoutCount> m_layoutFonts;
    Font m_labelFont;
    Font m_titleFont;
    int m_layout = 0;
    bool m_shiftLatch = false;
    KeyboardHit m_hover;
};

}  // namespace zavu
