#include "ui/toolkit/fonts.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace zavu {
namespace {

// The system never refuses a face that it lacks; it hands out another.
std::string faceChosenFor(const wchar_t* face) {
    constexpr int kProbeHeight = -12;
    const WindowDc screen;
    const Font font = makeFont(face, kProbeHeight);
    if (!screen.get() || !font) return {};
    const Selected selected(screen.get(), font.get());
    std::array<wchar_t, LF_FACESIZE> chosen{};
    GetTextFaceW(screen.get(), chosen.size(), chosen.data());
    return toUtf8(chosen.data());
}

const wchar_t* probeUiFontFace() {
    const bool present = faceChosenFor(kYaHeiUiFace).find("YaHei UI") != std::string::npos;
    return present ? kYaHeiUiFace : L"Microsoft YaHei";
}

std::string clipLine(HDC dc, HFONT font, std::string_view line, int maxWidth) {
    if (maxWidth < 1 || textWidth(dc, font, line) <= maxWidth) return std::string(line);
    // Bisection, because a snippet may be pages long.
    const std::vector<std::string_view> characters = utf8Characters(line);
    const auto through = [&](std::string_view last) {
        return std::string_view(line.data(), last.data() + last.size());
    };
    const auto firstOut = std::ranges::partition_point(characters, [&](std::string_view last) {
        return textWidth(dc, font, through(last)) <= maxWidth;
    });
    return std::string(firstOut == characters.begin() ? "" : through(firstOut[-1])) + "…";
}

}  // namespace

Font makeFont(const wchar_t* face, int height, int weight) {
    LOGFONTW font{.lfHeight = height,
                  .lfWeight = weight,
                  .lfCharSet = DEFAULT_CHARSET,
                  .lfQuality = CLEARTYPE_QUALITY};
    std::wstring_view(face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return Font(CreateFontIndirectW(&font));
}

const wchar_t* uiFontFace() {
    static const wchar_t* const face = probeUiFontFace();
    return face;
}

bool isFontInstalled(const wchar_t* face) {
    return lowerAscii(faceChosenFor(face)) == lowerAscii(toUtf8(face));
}

bool hasGlyph(HDC dc, HFONT font, wchar_t unit) {
    constexpr WORD kMissingGlyph = 0xFFFF;
    const Selected selected(dc, font);
    WORD glyph = kMissingGlyph;
    return GetGlyphIndicesW(dc, &unit, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR &&
           glyph != kMissingGlyph;
}

int textWidth(HDC dc, HFONT font, std::string_view text) {
    const Selected selected(dc, font);
    const std::wstring wide = toWide(text);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &extent);
    return extent.cx;
}

std::vector<std::string> clipTextLines(HDC dc, HFONT font, std::string_view text, int maxWidth,
                                       int maxLines) {
    std::vector<std::string> lines;
    for (const std::string_view line : split(text, '\n')) {
        if (std::ssize(lines) >= maxLines) break;
        lines.push_back(clipLine(dc, font, line, maxWidth));
    }
    return lines;
}

}  // namespace zavu
