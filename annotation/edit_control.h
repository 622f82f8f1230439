#pragma once

#include <windows.h>

#include <optional>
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
    bool caretAtLineEnd() const;
    LineKind lineAbove() const;

    bool fontHasGlyph(wchar_t unit) const;
    // In pixels; 0 when it cannot be measured.
    int spaceWidth() const;

    // The user can undo it. Leaves the caret after the text.
    void insertAt(int position, std::wstring_view text) const;

private:
    EditControl(HWND window, bool isRichEditD2D)
        : m_window(window), m_isRichEditD2D(isRichEditD2D) {}

    int ask(UINT message, WPARAM wParam = 0, const void* data = nullptr) const;
    Font createDefaultFormatFont(HDC dc) const;
    template <typename Measure>
    int measureWithFont(int withoutDc, Measure measure) const;

    HWND m_window;
    bool m_isRichEditD2D;
};

}  // namespace zavu
