#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace zavu::host {

enum class ControlKind {
    Edit,
    RichEdit,       // Under the class name RichEditD2DPT.
    FrameworkOnly,  // Of neither class, and without a system caret.
};

// In the control's own character positions.
struct TextSpan {
    DWORD start = 0;
    DWORD end = 0;
};

// A top-level window that holds one text control.
class Editor {
public:
    explicit Editor(ControlKind kind);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;
    ~Editor();

    HWND frame() const { return m_frame; }
    HWND control() const { return m_control; }
    void takeFocus() const;

    // Lines end in a line feed, whatever the control keeps.
    std::string text() const;
    // Leaves the caret at the end.
    void setText(std::string_view text);

    TextSpan selection() const;
    void select(TextSpan span) const;
    // Returns the new text's span, which it leaves selected.
    TextSpan replace(TextSpan span, std::wstring_view text);
    // In screen coordinates.
    RECT caretRect() const;

private:
    static LRESULT CALLBACK frameProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK hideSystemCaret(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    void createControl();
    void fitControl() const;

    ControlKind m_kind;
    std::unique_ptr<std::remove_pointer_t<HFONT>, decltype(&DeleteObject)> m_font;
    HWND m_frame = nullptr;
    HWND m_control = nullptr;
    POINT m_hiddenCaret{};
};

}  // namespace zavu::host
