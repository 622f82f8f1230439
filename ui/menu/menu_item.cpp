#include "ui/menu/menu_item.h"

#include <array>

#include "ui/toolkit/draw.h"
#include "ui/toolkit/fonts.h"

namespace zavu {
namespace {

constexpr int kTickColumn = 28;
constexpr int kRightMargin = 18;

void drawTick(HDC dc, const RECT& rect, Dpi dpi, COLORREF colour) {
    const POINT centre{rect.left + dpi(kTickColumn) / 2, centreOf(rect).y};
    const int arm = dpi(4);
    const std::array<POINT, 3> tick = {{{centre.x - arm, centre.y},
                                        {centre.x - arm / 3, centre.y + arm},
                                        {centre.x + arm, centre.y - arm}}};
    drawPolyline(dc, tick, colour, std::max(1, dpi(2)));
}

}  // namespace

SIZE measureMenuItem(const MenuItem& item, const MenuStyle& style) {
    if (item.kind == MenuItem::Kind::Separator) return {0, style.dpi(9)};
    const int text = textWidth(WindowDc().get(), style.font, item.text);
    return {style.dpi(kTickColumn + kRightMargin) + text, style.dpi(30)};
}

void drawMenuItem(HDC dc, const RECT& rect, const MenuItem& item, bool selected,
                  const MenuStyle& style) {
    const auto& [palette, dpi, font] = style;
    const bool highlighted = selected && item.kind == MenuItem::Kind::Command;
    fillRect(dc, rect, highlighted ? palette.highlightBackground : palette.background);
    if (item.kind == MenuItem::Kind::Separator) {
        const int y = centreOf(rect).y;
        drawLine(dc, {rect.left + dpi(12), y}, {rect.right - dpi(12), y}, palette.border);
        return;
    }
    const COLORREF ink = highlighted ? palette.accent : palette.secondaryText;
    if (item.checked) drawTick(dc, rect, dpi, ink);
    const RECT box{rect.left + dpi(kTickColumn), rect.top, rect.right - dpi(kRightMargin),
                   rect.bottom};
    drawText(dc, item.text, box, font, item.kind == MenuItem::Kind::Title ? palette.text : ink,
             kMiddleLeft | DT_END_ELLIPSIS);
}

}  // namespace zavu
