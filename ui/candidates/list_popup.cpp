#include "ui/candidates/list_popup.h"

#include <cstdlib>
#include <string>

#include "ui/toolkit/draw.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/screen.h"

namespace zavu {
namespace {

constexpr CandPalette kLightCandPalette = {
    .border = RGB(170, 170, 180),
    .background = RGB(248, 248, 250),
    .highlightBackground = RGB(235, 235, 238),
    .highlightedText = RGB(0, 0, 0),
    .text = RGB(40, 40, 45),
    .number = RGB(150, 150, 160),
    .composedText = RGB(0, 100, 220),
    .userCreatedText = RGB(0, 50, 150),
    .activeArrow = RGB(80, 80, 85),
    .inactiveArrow = RGB(200, 200, 205),
};

constexpr CandPalette kDarkCandPalette = {
    .border = RGB(60, 60, 65),
    .background = RGB(30, 30, 32),
    .highlightBackground = RGB(50, 50, 55),
    .highlightedText = RGB(220, 220, 225),
    .text = RGB(200, 200, 205),
    .number = RGB(130, 130, 140),
    .composedText = RGB(80, 160, 255),
    .userCreatedText = RGB(60, 120, 220),
    .activeArrow = RGB(200, 200, 205),
    .inactiveArrow = RGB(80, 80, 85),
};

// The same in both themes.
constexpr COLORREF kHighlightedAnnotation = RGB(180, 180, 195);
constexpr COLORREF kAnnotation = RGB(140, 140, 150);

constexpr int kFontHeight = -17;
constexpr int kHighlightRadius = 3;

}  // namespace

CandPalette getCandPalette(Theme theme) {
    return isDarkTheme(theme) ? kDarkCandPalette : kLightCandPalette;
}

void ListPopup::setTheme(Theme theme) {
    m_palette = getCandPalette(theme);
    invalidate();
}

void ListPopup::createFonts() {
    m_latinFont = makeFont(L"Arial", kFontHeight);
    m_cjkFont = makeFont(kYaHeiUiFace, kFontHeight);
    if (m_latinFont && m_cjkFont) return;
    m_latinFont = makeFont(L"Tahoma", kFontHeight);
    m_cjkFont = makeFont(L"Tahoma", kFontHeight);
}

bool ListPopup::isShownNear(POINT corner, SIZE tolerance) const {
    const RECT bounds = windowRect();
    return isVisible() && std::abs(bounds.left - corner.x) < tolerance.cx &&
           std::abs(bounds.top - corner.y) < tolerance.cy;
}

void ListPopup::clampToWorkArea() {
    const RECT bounds = windowRect();
    const POINT corner = keepInside(cornerOf(bounds), sizeOf(bounds), workAreaNear(hwnd()));
    if (corner != cornerOf(bounds)) moveWindow(corner, HWND_TOP);
}

void ListPopup::drawFrame(HDC dc, const RECT& client) const {
    drawPopupFrame(dc, client, kCornerRadius, m_palette.background, m_palette.border);
}

void ListPopup::drawHighlight(HDC dc, const RECT& plate) const {
    fillRoundRect(dc, plate, kHighlightRadius, m_palette.highlightBackground, kNoColour);
}

void ListPopup::drawNumber(HDC dc, int index, const RECT& box, bool highlighted,
                           UINT format) const {
    drawText(dc, std::to_string((index + 1) % 10), box, cjkFont(),
             m_palette.numberColour(highlighted), format | DT_RIGHT);
}

void ListPopup::drawArrow(HDC dc, std::string_view arrow, const RECT& box, HFONT font,
                          bool active) const {
    // Some faces' arrows are wider than their boxes.
    drawText(dc, arrow, box, font, active ? m_palette.activeArrow : m_palette.inactiveArrow,
             kCentred | DT_NOCLIP);
}

void ListPopup::drawAnnotation(HDC dc, std::string_view text, const RECT& box, bool highlighted,
                               UINT format) const {
    drawText(dc, text, box, cjkFont(), highlighted ? kHighlightedAnnotation : kAnnotation,
             format | DT_END_ELLIPSIS);
}

}  // namespace zavu
