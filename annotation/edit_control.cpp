#include "annotation/edit_control.h"

#include <richedit.h>

#include <string>

#include "base/text.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/process.h"

namespace zavu {
namespace {

constexpr int kLongestLineToRead = 4095;
constexpr int kTwipsPerPoint = 20;
constexpr int kPointsPerInch = 72;

}  // namespace

std::optional<EditControl> EditControl::focused() {
    const HWND window = GetFocus();
    const std::string name = lowerAscii(windowClassName(window));
    if (name != "edit" && !name.starts_with("richedit")) return std::nullopt;
    return EditControl(window, name == "richeditd2dpt");
}

int EditControl::ask(UINT message, WPARAM wParam, const void* data) const {
    return static_cast<int>(
        SendMessageW(m_window, message, wParam, reinterpret_cast<LPARAM>(data)));
}

int EditControl::selectionStart() const {
    DWORD start = 0;
    DWORD end = 0;
    ask(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);
    return static_cast<int>(start);
}

int EditControl::lineStart() const {
    return ask(EM_LINEINDEX, ask(EM_LINEFROMCHAR, selectionStart()));
}

bool EditControl::caretAtLineEnd() const {
    const int caret = selectionStart();
    const int start = lineStart();
    return start < 0 || caret - start >= ask(EM_LINELENGTH, caret);
}

LineKind EditControl::lineAbove() const {
    const int line = ask(EM_LINEFROMCHAR, selectionStart()) - 1;
    const int start = line < 0 ? -1 : ask(EM_LINEINDEX, line);
    if (start < 0) return LineKind::Text;
    const int length = ask(EM_LINELENGTH, start);
    if (length == 0) return LineKind::Blank;
    if (length < 0 || length > kLongestLineToRead) return LineKind::Text;

    // The buffer's first unit tells the control how large it is.
    std::wstring units(length + 1, L'\0');
    units[0] = static_cast<wchar_t>(units.size());
    const int copied = ask(EM_GETLINE, line, units.data());
    // A rich edit control counts the paragraph mark in when there is room for it.
    return copied < 1 ? LineKind::Text : classifyLine(units.substr(0, std::min(copied, length)));
}

// Only a rich edit control has one.
Font EditControl::createDefaultFormatFont(HDC dc) const {
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    if (ask(EM_GETCHARFORMAT, SCF_DEFAULT, &format) == 0 || format.yHeight <= 0) return nullptr;
    format.szFaceName[LF_FACESIZE - 1] = L'\0';
    const int points = format.yHeight / kTwipsPerPoint;
    return makeFont(format.szFaceName,
                    -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch));
}

template <typename Measure>
int EditControl::measureWithFont(int withoutDc, Measure measure) const {
    const WindowDc dc(m_window);
    if (!dc.get()) return withoutDc;
    const Font own = createDefaultFormatFont(dc.get());
    return measure(
        dc.get(),
        own ? own.get() : reinterpret_cast<HFONT>(SendMessageW(m_window, WM_GETFONT, 0, 0)));
}

bool EditControl::fontHasGlyph(wchar_t unit) const {
    return measureWithFont(true, [&](HDC dc, HFONT font) { return hasGlyph(dc, font, unit); });
}

int EditControl::spaceWidth() const {
    return measureWithFont(0, [](HDC dc, HFONT font) { return textWidth(dc, font, " "); });
}

void EditControl::insertAt(int position, std::wstring_view text) const {
    SendMessageW(m_window, EM_SETSEL, position, position);
    ask(EM_REPLACESEL, TRUE, std::wstring(text).c_str());
}

}  // namespace zavu
