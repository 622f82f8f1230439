#pragma once

#include <string>

#include "ui/toolkit/geometry.h"
#include "ui/toolkit/theme.h"

namespace zavu {

struct MenuItem {
    enum class Kind { Command, Title, Separator };

    std::string text;
    UINT id = 0;
    bool checked = false;
    Kind kind = Kind::Command;
};

struct MenuStyle {
    ThemePalette palette;
    Dpi dpi;
    HFONT font;
};

SIZE measureMenuItem(const MenuItem& item, const MenuStyle& style);
void drawMenuItem(HDC dc, const RECT& rect, const MenuItem& item, bool selected,
                  const MenuStyle& style);

}  // namespace zavu
