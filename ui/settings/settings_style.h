#pragma once

#include "ui/toolkit/draw.h"

namespace zavu {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr int kSettingsCornerRadius = 10;

struct SettingsColours {
    COLORREF panel;
    COLORREF hoverFill;
    COLORREF accent;
    COLORREF titleText;
    COLORREF text;
    COLORREF secondaryText;
    COLORREF border;
    COLORREF fieldBackground;
    COLORREF sidebarBackground;
    COLORREF sidebarText;
    COLORREF sidebarSelected;
    COLORREF closeHoverFill;
    COLORREF captionHoverFill;
};

SettingsColours settingsColours(Theme theme);

struct SettingsFonts {
    explicit SettingsFonts(Dpi dpi);

    Font brand;
    Font title;
    Font label;
    Font control;
};

// What every painter of the window draws on and with.
struct SettingsSurface {
    HDC dc;
    Dpi dpi;
    const SettingsFonts& fonts;
    SettingsColours colours;

    void labelText(std::string_view text, const RECT& box, COLORREF colour, UINT format) const;
    void controlText(std::string_view text, const RECT& box, COLORREF colour, UINT format) const;
    // The radius is given at 96 dpi.
    void roundFill(const RECT& rect, int radius, COLORREF colour) const;
    void roundBox(const RECT& rect, int radius, COLORREF fill, COLORREF outline) const;
    // The rectangle without margins given at 96 dpi.
    RECT indented(const RECT& rect, int left, int right) const;
};

inline constexpr UINT kMiddleLeftClipped = kMiddleLeft | DT_END_ELLIPSIS;

}  // namespace zavu
