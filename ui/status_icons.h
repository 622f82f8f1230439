#pragma once

#include "ui/toolkit/geometry.h"

namespace zavu {

enum class StatusIcon { ChinesePunct, WesternPunct, FullWidth, HalfWidth, TextBoard };

// Fills `rect` with the background and draws the icon, anti-aliased, in its middle.
void drawStatusIcon(HDC dc, const RECT& rect, Dpi dpi, StatusIcon icon, COLORREF background,
                    COLORREF colour);

}  // namespace zavu
