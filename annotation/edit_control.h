#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "annotation/ruby_cells.h"
#include "ui/toolkit/gdi.h"

namespace zavu {

// A classic edit control of the host: unlike other controls, it answers questions about its text.
class EditControl {
public:
    // Nothing when the focused window is of any other class.
    static std::optional<EditControl> focused();

    bool isRichEditD2D() const { return m_isRichEditD2D; }

    int selectionStart() const;
    // Of the caret's line; negative when the control does not say.
    int lineStart() const;
    // Of the caret's line, without its end.
    int lineLength() const;
    bool caretAtLineEnd() const;
    bool hasTextBeforeCaret() const;
    // The two lines of a pair are as wide as each other, so more columns before the caret than on
    // the line above are text of the user's.
    bool textBeforeCaretOutgrowsLineAbove() const;
    // In pixels from the start of the caret's line, whichever part of the line is in view.
    std::optional<int> caretOffsetInLine() const;
    LineKind lineAbove() const;

    // A line that is too long for the control goes on below it on the screen, where Home, End, Up
    // and Down take it for a line of its own.
    bool wrapsLines() const;
    // How many of the cells, from the first, go on a pair of lines before either line would pass
    // the right edge of the text: the pair that the caret ends, or one of new lines. All of them in
    // a control that does not wrap its lines.
    std::size_t cellsThatFit(std::span<const RubyText> cells, bool onNewLines) const;

    bool fontHasGlyph(wchar_t unit) const;
    // In pixels; 0 when it cannot be measured.
    int spaceWidth() const;

    // The user can undo it. Leaves the caret after the text.
    void insertAt(int position, std::wstring_view text) const;

private:
    EditControl(HWND window, bool isRichEdit, bool isRichEditD2D)
        : m_window(window), m_isRichEdit(isRichEdit), m_isRichEditD2D(isRichEditD2D) {}

    int ask(UINT message, WPARAM wParam = 0, const void* data = nullptr) const;
    int caretLine() const;
    std::optional<POINT> positionOf(int character) const;
    // Nothing when there is no such line or it cannot be read.
    std::optional<std::wstring> lineText(int line) const;
    Font createDefaultFormatFont(HDC dc) const;
    template <typename Result, typename Measure>
    Result measureWithFont(Result withoutDc, Measure measure) const;

    HWND m_window;
    bool m_isRichEdit;
    bool m_isRichEditD2D;
};

}  // namespace zavu
