#include "ui/toolkit/draw.h"

#include <array>

#include "base/text.h"

namespace zavu {
namespace {

// The brush and pen of one shape.
class ShapeStyle {
public:
    ShapeStyle(HDC dc, COLORREF fill, COLORREF outline, int outlineWidth = 1)
        : m_brush(fill == kNoColour ? nullptr : solidBrush(fill)),
          m_pen(outline == kNoColour ? nullptr : solidPen(outline, outlineWidth)),
          m_brushSelected(dc, m_brush ? m_brush.get() : GetStockObject(NULL_BRUSH)),
          m_penSelected(dc, m_pen ? m_pen.get() : GetStockObject(NULL_PEN)) {}

private:
    Brush m_brush;
    Pen m_pen;
    Selected m_brushSelected;
    Selected m_penSelected;
};

void setRoundRegion(HWND window, const RECT& rect, int corner) {
    Region shape(CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, corner, corner));
    // The window owns a region that it has accepted.
    if (shape && SetWindowRgn(window, shape.get(), TRUE)) shape.release();
}

}  // namespace

void drawText(HDC dc, std::string_view text, RECT box, HFONT font, COLORREF colour, UINT format) {
    if (text.empty()) return;
    const std::wstring wide = toWide(text);
    const Selected selected(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, colour);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, format | DT_NOPREFIX);
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
}

void fillRect(HDC dc, const RECT& rect, COLORREF colour) {
    FillRect(dc, &rect, solidBrush(colour).get());
}

void fillRoundRect(HDC dc, const RECT& rect, int radius, COLORREF fill, COLORREF outline) {
    const ShapeStyle style(dc, fill, outline);
    RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, 2 * radius, 2 * radius);
}

void fillCircle(HDC dc, POINT centre, int radius, COLORREF colour) {
    const ShapeStyle style(dc, colour, kNoColour);
    Ellipse(dc, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

void fillPolygon(HDC dc, std::span<const POINT> corners, COLORREF colour) {
    const ShapeStyle style(dc, colour, kNoColour);
    Polygon(dc, corners.data(), static_cast<int>(corners.size()));
}

void drawPolyline(HDC dc, std::span<const POINT> points, COLORREF colour, int width) {
    const ShapeStyle style(dc, kNoColour, colour, width);
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}

void drawLine(HDC dc, POINT from, POINT to, COLORREF colour, int width) {
    drawPolyline(dc, std::array{from, to}, colour, width);
}

void drawPopupFrame(HDC dc, const RECT& client, int radius, COLORREF background, COLORREF border) {
    fillRect(dc, client, background);
    // A rounded region ends one pixel short of its right and bottom coordinates, and would cut off
    // a border drawn on them.
    const RECT outline{client.left + 1, client.top + 1, client.right - 2, client.bottom - 2};
    fillRoundRect(dc, outline, radius, kNoColour, border);
}

void drawSmooth(HDC dc, const RECT& rect, Dpi dpi, COLORREF background,
                const SmoothPainter& painter) {
    constexpr int kEnlargement = 4;
    const RECT enlarged{0, 0, kEnlargement * widthOf(rect), kEnlargement * heightOf(rect)};
    const Canvas canvas(dc, sizeOf(enlarged));
    if (!canvas.get()) return;
    fillRect(canvas.get(), enlarged, background);
    painter(canvas.get(), centreOf(enlarged), dpi(kEnlargement));

    const int previousMode = SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, rect.left, rect.top, widthOf(rect), heightOf(rect), canvas.get(), 0, 0,
               enlarged.right, enlarged.bottom, SRCCOPY);
    SetStretchBltMode(dc, previousMode);
}

void drawSmoothBadge(HDC dc, const RECT& rect, Dpi dpi, COLORREF background, COLORREF colour) {
    drawSmooth(dc, rect, dpi, background, [colour](HDC canvas, POINT centre, int unit) {
        const int side = 20 * unit;
        const RECT badge = rectAt(centre.x - side / 2, centre.y - side / 2, side, side);
        fillRoundRect(canvas, badge, 3 * unit, colour, colour);
    });
}

void drawRoundButton(HDC dc, const RECT& rect, Dpi dpi, const ThemePalette& palette,
                     std::string_view text, ButtonState state, HFONT font) {
    fillRoundRect(dc, rect, dpi(kCornerRadius),
                  state.pressed || state.hover ? palette.highlightBackground : palette.background,
                  state.pressed ? palette.accent : palette.border);
    drawText(dc, text, rect, font, state.pressed ? palette.accent : palette.secondaryText,
             kCentred);
}

void applyRoundRegion(HWND window, int radius) {
    constexpr int kSmallestRounded = 8;
    RECT client{};
    if (!GetClientRect(window, &client) || IsRectEmpty(&client)) return;
    const int shorterSide = std::min(widthOf(client), heightOf(client));
    if (shorterSide < kSmallestRounded) {
        SetWindowRgn(window, nullptr, TRUE);
        return;
    }
    const int corner = 2 * std::clamp(radius, 1, shorterSide / 2);
    setRoundRegion(window, inset(client, 1, 1), corner);
}

void applyWholeRoundRegion(HWND window, int radius) {
    RECT bounds{};
    if (!GetWindowRect(window, &bounds)) return;
    setRoundRegion(window, {0, 0, widthOf(bounds) + 1, heightOf(bounds) + 1}, 2 * radius);
}

}  // namespace zavu
