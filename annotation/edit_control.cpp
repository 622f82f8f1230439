/*
 * Answers questions about the text, layout and font of a focused EDIT or rich edit control by
 * sending it window messages. Most answers start from the selection's start, from which the
 * caret's line and that line's start and length are asked anew each time, so nothing is cached
 * between calls. Widths are measured in the control's own font through measureWithFont. Where a
 * control gives no answer, each query has its own fallback, which callers have to know.
 */
#include "annotation/edit_control.h"

#include <richedit.h>

#include <algorithm>
#include <string>

#include "base/log.h"
#include "base/text.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/process.h"

namespace zavu {
namespace {

constexpr int kLongestLineToRead = 4095;
constexpr int kTwipsPerPoint = 20;
constexpr int kPointsPerInch = 72;
// Room for the caret after the last character, which a control may keep free.
constexpr int kCaretPixels = 2;

}  // namespace

// EDIT has to match in full, rich edit by the start of its name, since its class names differ by
// version. GetFocus sees only windows attached to the calling thread's input.
std::optional<EditControl> EditControl::focused() {
    const HWND window = GetFocus();
    const std::string name = lowerAscii(windowClassName(window));
    const bool isRichEdit = name.starts_with("richedit");
    if (name != "edit" && !isRichEdit) return std::nullopt;
    return EditControl(window, isRichEdit, name == "richeditd2dpt");
}

int EditControl::ask(UINT message, WPARAM wParam, const void* data) const {
    return static_cast<int>(
        SendMessageW(m_window, message, wParam, reinterpret_cast<LPARAM>(data)));
}

// The positions are fetched through pointers because the message's return value has just 16 bits
// for each. With a selection this is its lower end, whichever end the caret is at.
int EditControl::selectionStart() const {
    DWORD start = 0;
    DWORD end = 0;
    ask(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);
    return static_cast<int>(start);
}

int EditControl::caretLine() const {
    return ask(EM_LINEFROMCHAR, selectionStart());
}

int EditControl::lineStart() const {
    return ask(EM_LINEINDEX, caretLine());
}

// This message takes a character position, not a line number.
int EditControl::lineLength() const {
    return ask(EM_LINELENGTH, selectionStart());
}

// An unknown line start counts as the end of the line here, but as no text before the caret in
// hasTextBeforeCaret.
bool EditControl::caretAtLineEnd() const {
    const int start = lineStart();
    return start < 0 || selectionStart() - start >= lineLength();
}

bool EditControl::hasTextBeforeCaret() const {
    const int start = lineStart();
    return start >= 0 && selectionStart() > start;
}

// Compares display columns, not characters: 6 columns before the caret against 4 above give true.
// If either line cannot be read, the answer is false.
bool EditControl::textBeforeCaretOutgrowsLineAbove() const {
    const int line = caretLine();
    const auto above = lineText(line - 1);
    const auto here = lineText(line);
    const int start = lineStart();
    if (!above || !here || start < 0) return false;
    const std::wstring_view before = std::wstring_view(*here).substr(0, selectionStart() - start);
    return columnsOf(toUtf8(before)) > columnsOf(toUtf8(*above));
}

std::optional<int> EditControl::caretOffsetInLine() const {
    POINT caret{};
    const int start = lineStart();
    if (start < 0 || !GetCaretPos(&caret)) return std::nullopt;
    // At the line's start the offset is known without a position, which an EDIT cannot give for an
    // empty last line.
    if (selectionStart() == start) return 0;
    const auto origin = positionOf(start);
    if (!origin) return std::nullopt;
    // Both points are client coordinates, so scrolling cancels out: a line that starts at -40 with
    // the caret at 25 gives 65.
    return caret.x - origin->x;
}

// A rich edit control takes the point's address, an EDIT answers with the point.
std::optional<POINT> EditControl::positionOf(int character) const {
    if (m_isRichEdit) {
        POINTL point{};
        SendMessageW(m_window, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), character);
        return POINT{point.x, point.y};
    }
    const LRESULT packed = SendMessageW(m_window, EM_POSFROMCHAR, character, 0);
    if (packed == -1) return std::nullopt;
    // The casts to short keep the sign, as a character scrolled out of view can have negative
    // coordinates.
    return POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

std::optional<std::wstring> EditControl::lineText(int line) const {
    // A negative line must not reach the control: EM_LINEINDEX takes -1 for the caret's own line,
    // so the line above the first would come back as the first itself.
    const int start = line < 0 ? -1 : ask(EM_LINEINDEX, line);
    if (start < 0) return std::nullopt;
    const int length = ask(EM_LINELENGTH, start);
    // An empty line is a valid answer, distinct from a line that cannot be read.
    if (length == 0) return std::wstring();
    if (length < 0 || length > kLongestLineToRead) return std::nullopt;

    // The buffer's first unit tells the control how large it is.
    std::wstring units(length + 1, L'\0');
    // For a line of 5 characters the buffer has 6 units and starts with the number 6. The limit on
    // the length keeps this number well within one unit.
    units[0] = static_cast<wchar_t>(units.size());
    const int copied = ask(EM_GETLINE, line, units.data());
    if (copied < 1) return std::nullopt;
    // A rich edit control counts the paragraph mark in when there is room for it.
    units.resize(std::min(copied, length));
    return units;
}

// A line that is missing or cannot be read is treated as ordinary text.
LineKind EditControl::lineAbove() const {
    const auto text = lineText(caretLine() - 1);
    return text ? classifyLine(*text) : LineKind::Text;
}

bool EditControl::wrapsLines() const {
    const auto style = GetWindowLongPtrW(m_window, GWL_STYLE);
    return (style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
}

// Adds one cell after another to both lines and measures each line as a whole. With 100 pixels of
// room and widths of 40, 80 and 120 after each cell, two cells fit; the result is 0 if even the
// first is too wide. Without a usable width or a device context, all cells count as fitting.
std::size_t EditControl::cellsThatFit(std::span<const RubyText> cells, bool onNewLines) const {
    RECT area{};
    SendMessageW(m_window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const int width = area.right - area.left - kCaretPixels;
    if (!wrapsLines() || width <= 0) return cells.size();
    RubyText lines;
    if (!onNewLines) {
        // The new cells continue the existing pair, so its text takes up part of the width.
        const int line = caretLine();
        lines = {toUtf8(lineText(line - 1).value_or(L"")), toUtf8(lineText(line).value_or(L""))};
    }
    const std::size_t fit = measureWithFont(cells.size(), [&](HDC dc, HFONT font) {
        std::size_t count = 0;
        for (const RubyText& cell : cells) {
            lines.pinyin += cell.pinyin;
            lines.chars += cell.chars;
            if (std::max(textWidth(dc, font, lines.pinyin), textWidth(dc, font, lines.chars)) >
                width) {
                break;
            }
            ++count;
        }
        return count;
    });
    debugLog("RUBY fit %zu of %zu cells within %d pixels, newLines=%d", fit, cells.size(), width,
             onNewLines);
    return fit;
}

// Only a rich edit control has one.
Font EditControl::createDefaultFormatFont(HDC dc) const {
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    // An EDIT does not know this message and answers 0, which leaves the choice to WM_GETFONT in
    // measureWithFont.
    if (ask(EM_GETCHARFORMAT, SCF_DEFAULT, &format) == 0 || format.yHeight <= 0) return nullptr;
    format.szFaceName[LF_FACESIZE - 1] = L'\0';
    // Twips become whole points, then pixels: 210 twips give 10 points, which at 96 dpi is 13
    // pixels. The minus sign makes it the height of the characters rather than of the cell.
    const int points = format.yHeight / kTwipsPerPoint;
    return makeFont(format.szFaceName,
                    -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch));
}

// The created font has to outlive the measuring, so it is held here until measure returns.
// withoutDc is the caller's answer for when there is no device context.
template <typename Result, typename Measure>
Result EditControl::measureWithFont(Result withoutDc, Measure measure) const {
    const WindowDc dc(m_window);
    if (!dc.get()) return withoutDc;
    const Font own = createDefaultFormatFont(dc.get());
    return measure(
        dc.get(),
        own ? own.get() : reinterpret_cast<HFONT>(SendMessageW(m_window, WM_GETFONT, 0, 0)));
}

// Without a device context the glyph is taken to be there.
bool EditControl::fontHasGlyph(wchar_t unit) const {
    return measureWithFont(true, [&](HDC dc, HFONT font) { return hasGlyph(dc, font, unit); });
}

int EditControl::spaceWidth() const {
    return measureWithFont(0, [](HDC dc, HFONT font) { return textWidth(dc, font, " "); });
}

// Start and end are the same, so nothing is selected and the replacement only inserts. The copy
// supplies the terminating null that a view need not have, and lives until the message has been
// handled.
void EditControl::insertAt(int position, std::wstring_view text) const {
    SendMessageW(m_window, EM_SETSEL, position, position);
    ask(EM_REPLACESEL, TRUE, std::wstring(text).c_str());
}

}  // namespace zavu
