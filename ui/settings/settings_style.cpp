#include "ui/settings/settings_style.h"

#include "ui/toolkit/fonts.h"

namespace zavu {

SettingsColours settingsColours(Theme theme) {
    const ThemePalette palette = getThemePalette(theme);
    const bool dark = palette.isDark;
    return {
        .panel = palette.background,
        .hoverFill = palette.highlightBackground,
        .accent = palette.accent,
        .titleText = palette.text,
        .text = palette.secondaryText,
        .secondaryText = palette.mutedText,
        .border = palette.border,
        .fieldBackground = dark ? RGB(0x28, 0x2A, 0x2F) : RGB(0xFA, 0xFB, 0xFC),
        .sidebarBackground = dark ? RGB(0x18, 0x19, 0x1C) : RGB(0xF6, 0xF7, 0xF9),
        .sidebarText = dark ? RGB(0xBA, 0xBE, 0xC6) : RGB(0x3E, 0x42, 0x4A),
        .sidebarSelected = dark ? RGB(0x2C, 0x2E, 0x34) : kWhite,
        .closeHoverFill = dark ? RGB(0xC8, 0x28, 0x2D) : RGB(0xE8, 0x11, 0x23),
        .captionHoverFill = dark ? RGB(0x30, 0x32, 0x38) : palette.highlightBackground,
    };
}

SettingsFonts::SettingsFonts(Dpi dpi)
    : brand(makeFont(uiFontFace(), dpi.fontHeight(17))),
      title(makeFont(uiFontFace(), dpi.fontHeight(17), FW_SEMIBOLD)),
      label(makeFont(uiFontFace(), dpi.fontHeight(10))),
      control(makeFont(uiFontFace(), dpi.fontHeight(9))) {}

void SettingsSurface::labelText(std::string_view text, const RECT& box, COLORREF colour,
                                UINT format) const {
    drawText(dc, text, box, fonts.label.get(), colour, format);
}

void SettingsSurface::controlText(std::string_view text, const RECT& box, COLORREF colour,
                                  UINT format) const {
    drawText(dc, text, box, fonts.control.get(), colour, format);
}

void SettingsSurface::roundFill(const RECT& rect, int radius, COLORREF colour) const {
    roundBox(rect, radius, colour, colour);
}

void SettingsSurface::roundBox(const RECT& rect, int radius, COLORREF fill,
                               COLORREF outline) const {
    fillRoundRect(dc, rect, dpi(radius), fill, outline);
}

RECT SettingsSurface::indented(const RECT& rect, int left, int right) const {
    return {rect.left + dpi(left), rect.top, rect.right - dpi(right), rect.bottom};
}

}  // namespace zavu
