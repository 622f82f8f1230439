#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/gdi.h"

namespace zavu {

inline constexpr wchar_t kYaHeiUiFace[] = L"Microsoft YaHei UI";

// A ClearType font; null when it cannot be made.
Font makeFont(const wchar_t* face, int height, int weight = FW_NORMAL);
// The face of the interface, chosen once per process.
const wchar_t* uiFontFace();
bool isFontInstalled(const wchar_t* face);
bool hasGlyph(HDC dc, HFONT font, wchar_t unit);

int textWidth(HDC dc, HFONT font, std::string_view text);
// The first lines of a text. A line wider than `maxWidth` is cut to it and gets an ellipsis.
std::vector<std::string> clipTextLines(HDC dc, HFONT font, std::string_view text, int maxWidth,
                                       int maxLines);

}  // namespace zavu
