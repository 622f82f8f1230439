#include "ui/status_icons.h"

#include <array>

#include "ui/toolkit/draw.h"

namespace zavu {
namespace {

// An enlarged canvas, on which `unit` is one pixel at 96 dpi.
struct Sketch {
    HDC dc;
    POINT centre;
    int unit;
    COLORREF colour;
};

constexpr RECT squareAround(POINT centre, int halfSide) {
    return {centre.x - halfSide, centre.y - halfSide, centre.x + halfSide, centre.y + halfSide};
}

void strokeRoundRect(const Sketch& sketch, const RECT& rect, int radius) {
    const LOGBRUSH ink{.lbStyle = BS_SOLID, .lbColor = sketch.colour};
    const Pen pen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 2 * sketch.unit, &ink, 0, nullptr));
    const Selected penSelected(sketch.dc, pen.get());
    const Selected hollow(sketch.dc, GetStockObject(NULL_BRUSH));
    RoundRect(sketch.dc, rect.left, rect.top, rect.right, rect.bottom, 2 * radius, 2 * radius);
}

// A full stop above a comma; the Chinese full stop is a ring.
void drawPunctIcon(const Sketch& sketch, bool filled) {
    const auto& [dc, centre, u, colour] = sketch;
    const int offset = 7 * u / 2;
    const POINT stop{centre.x - offset, centre.y - offset};
    if (filled) {
        fillCircle(dc, stop, offset, colour);
    } else {
        strokeRoundRect(sketch, squareAround(stop, 3 * u), 3 * u);
    }
    const POINT comma{centre.x + offset, centre.y + 5 * u / 2};
    const int radius = 9 * u / 4;
    fillCircle(dc, comma, radius, colour);
    const std::array<POINT, 3> tail = {{{comma.x - radius, comma.y + u / 2},
                                        {comma.x + 3 * u / 2, comma.y + u / 2},
                                        {comma.x - u / 2, comma.y + offset}}};
    fillPolygon(dc, tail, colour);
}

void drawMoon(const Sketch& sketch, bool crescent, COLORREF background) {
    const auto& [dc, centre, u, colour] = sketch;
    fillCircle(dc, centre, 7 * u, colour);
    if (crescent) fillCircle(dc, {centre.x + 21 * u / 5, centre.y - 7 * u / 2}, 7 * u, background);
}

void drawFourSquares(const Sketch& sketch) {
    const int u = sketch.unit;
    for (const int dy : {-5 * u, 5 * u}) {
        for (const int dx : {-5 * u, 5 * u}) {
            const POINT centre{sketch.centre.x + dx, sketch.centre.y + dy};
            strokeRoundRect(sketch, squareAround(centre, 7 * u / 2), 2 * u);
        }
    }
}

}  // namespace

void drawStatusIcon(HDC dc, const RECT& rect, Dpi dpi, StatusIcon icon, COLORREF background,
                    COLORREF colour) {
    drawSmooth(dc, rect, dpi, background, [&](HDC canvas, POINT centre, int unit) {
        const Sketch sketch{canvas, centre, unit, colour};
        switch (icon) {
            case StatusIcon::ChinesePunct:
            case StatusIcon::WesternPunct:
                return drawPunctIcon(sketch, icon == StatusIcon::WesternPunct);
            case StatusIcon::FullWidth:
            case StatusIcon::HalfWidth:
                return drawMoon(sketch, icon == StatusIcon::HalfWidth, background);
            case StatusIcon::TextBoard:
                return drawFourSquares(sketch);
        }
    });
}

}  // namespace zavu
