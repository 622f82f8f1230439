#include "ui/toolkit/theme.h"

namespace zavu {
namespace {

constexpr ThemePalette kLightPalette = {
    .isDark = false,
    .background = RGB(255, 255, 255),
    .text = RGB(28, 30, 36),
    .secondaryText = RGB(56, 60, 68),
    .mutedText = RGB(132, 138, 150),
    .accent = RGB(0, 100, 220),
    .highlightBackground = RGB(238, 240, 244),
    .border = RGB(228, 231, 237),
};

constexpr ThemePalette kDarkPalette = {
    .isDark = true,
    .background = RGB(32, 33, 36),
    .text = RGB(236, 238, 243),
    .secondaryText = RGB(206, 210, 218),
    .mutedText = RGB(138, 144, 156),
    .accent = RGB(96, 170, 255),
    .highlightBackground = RGB(38, 40, 45),
    .border = RGB(56, 58, 64),
};

}  // namespace

bool appsUseDarkTheme() {
    DWORD light = 1;
    DWORD size = sizeof(light);
    const LSTATUS status = RegGetValueW(
        HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)",
        L"AppsUseLightTheme", RRF_RT_DWORD, nullptr, &light, &size);
    return status == ERROR_SUCCESS && light == 0;
}

bool isDarkTheme(Theme theme) {
    return theme == Theme::Dark || (theme == Theme::System && appsUseDarkTheme());
}

ThemePalette getThemePalette(Theme theme) {
    return isDarkTheme(theme) ? kDarkPalette : kLightPalette;
}

}  // namespace zavu
