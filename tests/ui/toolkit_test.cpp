/*
 * Checks the palette choice, the clipping of text lines and the loading of system libraries
 * against the real registry, screen and file system of Windows. The theme test writes a per-user
 * registry value and deletes it at the end. The library test copies a DLL beside the running
 * program and deletes the copy afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/process.h"
#include "ui/toolkit/theme.h"

namespace zavu {
namespace {

using testing::ElementsAre;

TEST(Theme, OnlyTheSystemThemeFollowsTheRegistry) {
    const wchar_t* key = LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)";
    const wchar_t* name = L"AppsUseLightTheme";
    for (const DWORD light : {0, 1}) {
        RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_DWORD, &light, sizeof light);
        EXPECT_EQ(getThemePalette(Theme::System).isDark, light == 0);
        EXPECT_TRUE(getThemePalette(Theme::Dark).isDark);
        EXPECT_FALSE(getThemePalette(Theme{7}).isDark);
    }
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key, name);
    EXPECT_FALSE(getThemePalette(Theme::System).isDark);
}

TEST(ClipTextLines, CutsLinesBetweenCharacters) {
    const WindowDc screen;
    const Font font = makeFont(uiFontFace(), -13);
    const int width = textWidth(screen.get(), font.get(), "一😀");
    const auto clip = [&](std::string_view text) {
        return clipTextLines(screen.get(), font.get(), text, width, 3);
    };
    // The limit of 3 counts the blank line, so the fourth line is dropped. The cut in the second
    // line falls after the whole emoji, not between its two UTF-16 halves.
    EXPECT_THAT(clip("一😀\n一😀三四\n\n四"), ElementsAre("一😀", "一😀…", ""));
    EXPECT_THAT(clip(""), ElementsAre(""));
}

TEST(SystemLibrary, AFileBesideTheHostIsNotLoaded) {
    const Path genuine = environmentPath("SystemRoot") / "system32" / "version.dll";
    const Path planted = hostExecutable().replace_filename("zavu_planted.dll");
    ASSERT_TRUE(CopyFileW(genuine.c_str(), planted.c_str(), FALSE));
    // The planted file is a copy of a real DLL, so a null result cannot come from a broken file.
    EXPECT_EQ(loadSystemLibrary(L"zavu_planted.dll"), nullptr);
    EXPECT_NE(loadSystemLibrary(L"version.dll"), nullptr);
    DeleteFileW(planted.c_str());
}

}  // namespace
}  // namespace zavu
