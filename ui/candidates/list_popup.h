#pragma once

#include <functional>
#include <string_view>

#include "ui/toolkit/gdi.h"
#include "ui/toolkit/popup.h"

namespace zavu {

struct CandPalette {
    COLORREF border;
    COLORREF background;
    COLORREF highlightBackground;
    COLORREF highlightedText;
    COLORREF text;
    COLORREF number;
    COLORREF composedText;
    COLORREF userCreatedText;
    COLORREF activeArrow;
    COLORREF inactiveArrow;

    COLORREF textColour(bool highlighted) const { return highlighted ? highlightedText : text; }
    COLORREF numberColour(bool highlighted) const { return highlighted ? highlightedText : number; }
};

CandPalette getCandPalette(Theme theme);

// What the candidate window and the auxiliary result window share: fixed pixels at every dpi, a
// line of typed keys above numbered rows, and the main menu on a right click.
class ListPopup : public Popup {
public:
    std::function<void(POINT screenPoint)> menuCallback;

    void setTheme(Theme theme);

protected:
    static constexpr int kArrowFontHeight = -12;

    void createFonts();
    HFONT latinFont() const { return m_latinFont.get(); }
    HFONT cjkFont() const { return m_cjkFont.get(); }
    const CandPalette& palette() const { return m_palette; }

    // The caret's position wobbles from key to key, and a visible window should not follow that.
    bool isShownNear(POINT corner, SIZE tolerance) const;
    void clampToWorkArea();

    void drawFrame(HDC dc, const RECT& client) const;
    void drawHighlight(HDC dc, const RECT& plate) const;
    // The digit that picks the item of this index, right-aligned.
    void drawNumber(HDC dc, int index, const RECT& box, bool highlighted, UINT format) const;
    void drawArrow(HDC dc, std::string_view arrow, const RECT& box, HFONT font, bool active) const;
    void drawAnnotation(HDC dc, std::string_view text, const RECT& box, bool highlighted,
                        UINT format) const;

private:
    void onContextMenu(POINT screenPoint) override { notify(menuCallback, screenPoint); }

    Font m_latinFont;
    Font m_cjkFont;
    CandPalette m_palette = getCandPalette(Theme::Light);
};

}  // namespace zavu
