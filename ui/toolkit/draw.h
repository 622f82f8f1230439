#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "ui/toolkit/gdi.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/theme.h"

// Each routine leaves the device context as it found it.
namespace zavu {

// Of windows and buttons, at 96 dpi.
inline constexpr int kCornerRadius = 6;
// As a fill or an outline: none.
inline constexpr COLORREF kNoColour = CLR_INVALID;

// Formats for drawText.
inline constexpr UINT kTopLeft = DT_SINGLELINE;
inline constexpr UINT kMiddleLeft = DT_SINGLELINE | DT_VCENTER;
inline constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// On a transparent background; an ampersand is drawn as itself.
void drawText(HDC dc, std::string_view text, RECT box, HFONT font, COLORREF colour, UINT format);

void fillRect(HDC dc, const RECT& rect, COLORREF colour);
void fillRoundRect(HDC dc, const RECT& rect, int radius, COLORREF fill, COLORREF outline);
void fillCircle(HDC dc, POINT centre, int radius, COLORREF colour);
void fillPolygon(HDC dc, std::span<const POINT> corners, COLORREF colour);
void drawPolyline(HDC dc, std::span<const POINT> points, COLORREF colour, int width = 1);
void drawLine(HDC dc, POINT from, POINT to, COLORREF colour, int width = 1);

// The background and the rounded border with which every popup begins.
void drawPopupFrame(HDC dc, const RECT& client, int radius, COLORREF background, COLORREF border);

// Anti-aliases: `painter` draws on an enlarged canvas, around `centre` and in multiples of `unit`,
// which is one 96-dpi pixel there, and the canvas is scaled down into `rect`.
using SmoothPainter = std::function<void(HDC canvas, POINT centre, int unit)>;
void drawSmooth(HDC dc, const RECT& rect, Dpi dpi, COLORREF background,
                const SmoothPainter& painter);
// A rounded square in the middle of `rect`.
void drawSmoothBadge(HDC dc, const RECT& rect, Dpi dpi, COLORREF background, COLORREF colour);

struct ButtonState {
    bool pressed = false;
    bool hover = false;
};
void drawRoundButton(HDC dc, const RECT& rect, Dpi dpi, const ThemePalette& palette,
                     std::string_view text, ButtonState state, HFONT font);

// Rounds the window's own corners. A window too small for that becomes a plain rectangle.
void applyRoundRegion(HWND window, int radius);
// The same for a window that uses its outermost pixels too.
void applyWholeRoundRegion(HWND window, int radius);

}  // namespace zavu
