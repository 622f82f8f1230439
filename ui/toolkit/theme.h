#pragma once

#include <windows.h>

#include "userdata/config.h"

namespace zavu {

// The colours of the tool windows and menus.
struct ThemePalette {
    bool isDark;
    COLORREF background;
    COLORREF text;
    COLORREF secondaryText;
    COLORREF mutedText;
    COLORREF accent;
    COLORREF highlightBackground;
    COLORREF border;
};

// The system's setting, read anew on every call.
bool appsUseDarkTheme();
bool isDarkTheme(Theme theme);
ThemePalette getThemePalette(Theme theme);

}  // namespace zavu
