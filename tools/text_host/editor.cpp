/*
 * Opens a top-level frame with one multiline text control inside, and reads, changes and measures
 * that control's text through window messages. The constructor builds the frame, then the control,
 * and only then links the object to the frame, from which point frameProc passes on size and
 * focus. Text comes in and goes out with plain line feeds, while the control is given carriage
 * returns as well. For FrameworkOnly a subclass procedure takes the system caret away after a
 * message and keeps its position, which caretRect then reports.
 */
#include "tools/text_host/editor.h"

#include <commctrl.h>
#include <richedit.h>

#include <stdexcept>

#include "base/system.h"
#include "base/text.h"

namespace zavu::host {
namespace {

constexpr wchar_t kFrameClass[] = L"ZAVUTextHost";
constexpr wchar_t kTitle[] = L"岚杏拼音 - ZAVU";
constexpr POINT kFramePosition = {40, 40};
constexpr SIZE kFrameSize = {860, 560};
constexpr int kMargin = 20;
constexpr int kFontPixels = 24;

struct ControlClass {
    const wchar_t* name;
    const wchar_t* base;
};

// In the order of ControlKind.
constexpr ControlClass kControlClasses[] = {
    {WC_EDITW, nullptr},
    {L"RichEditD2DPT", MSFTEDIT_CLASS},
    {L"ZAVUTextHostCanvas", WC_EDITW},
};

// A kind with a base gets a copy of that class: GetClassInfoW supplies its window procedure and
// settings, and only the name and the instance change. An EDIT has no base and keeps the system's
// class. Once the name is registered, a further attempt fails and changes nothing, so the result
// is not needed.
const wchar_t* registerControlClass(ControlKind kind) {
    // Loading the library registers MSFTEDIT_CLASS, so this has to come before GetClassInfoW looks
    // for it.
    if (kind == ControlKind::RichEdit) LoadLibraryW(L"msftedit.dll");
    const auto [name, base] = kControlClasses[static_cast<int>(kind)];
    WNDCLASSW windowClass{};
    if (base && GetClassInfoW(nullptr, base, &windowClass)) {
        windowClass.lpszClassName = name;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        RegisterClassW(&windowClass);
    }
    return name;
}

// ZAVU_HOST_SIZE=WIDTHxHEIGHT, in pixels.
SIZE frameSize() {
    const std::string value = environmentValue("ZAVU_HOST_SIZE");
    const std::size_t by = value.find('x');
    if (by == std::string::npos) return kFrameSize;
    const SIZE size = {parseInteger<int>(value.substr(0, by)),
                       parseInteger<int>(value.substr(by + 1))};
    // One bad side discards both: "800x0" gives the default 860 by 560, not a width of 800.
    return size.cx > 0 && size.cy > 0 ? size : kFrameSize;
}

// ZAVU_HOST_WRAP=off: a line longer than the control is wide scrolls sideways.
bool wrapsLines() {
    return environmentValue("ZAVU_HOST_WRAP") != "off";
}

HFONT createDocumentFont() {
    // A negative height asks for characters of that many pixels, without the internal leading that
    // a positive height would include.
    const LOGFONTW font{.lfHeight = -kFontPixels,
                        .lfWeight = FW_NORMAL,
                        .lfCharSet = DEFAULT_CHARSET,
                        .lfQuality = ANTIALIASED_QUALITY,
                        .lfFaceName = L"Microsoft YaHei UI"};
    return CreateFontIndirectW(&font);
}

// "a\nb" becomes "a\r\nb". The text must come with bare line feeds, because a carriage return that
// is already there is kept and another is added.
std::wstring withCrLf(std::wstring_view text) {
    std::wstring converted;
    for (const wchar_t unit : text) {
        if (unit == L'\n') converted += L'\r';
        converted += unit;
    }
    return converted;
}

}  // namespace

Editor::Editor(ControlKind kind) : m_kind(kind), m_font(createDocumentFont(), DeleteObject) {
    const WNDCLASSW frameClass{.lpfnWndProc = frameProc,
                               .hInstance = GetModuleHandleW(nullptr),
                               .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                               .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                               .lpszClassName = kFrameClass};
    RegisterClassW(&frameClass);
    const SIZE size = frameSize();
    m_frame = CreateWindowExW(0, kFrameClass, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              kFramePosition.x, kFramePosition.y, size.cx, size.cy, nullptr,
                              nullptr, frameClass.hInstance, nullptr);
    if (!m_frame) throw std::runtime_error("cannot open a window; is there a display?");
    createControl();
    // Until this line frameProc finds a null pointer and leaves messages to the system, so it
    // cannot use m_control before createControl has set it.
    SetWindowLongPtrW(m_frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(m_frame, SW_SHOWNORMAL);
    takeFocus();
}

Editor::~Editor() {
    // This destroys the child control too. The font is a member and goes after this body, so no
    // control is left that still draws with it.
    DestroyWindow(m_frame);
}

void Editor::createControl() {
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL;
    // A multiline control wraps its lines unless it has ES_AUTOHSCROLL.
    const DWORD style = wrapsLines() ? kStyle : kStyle | ES_AUTOHSCROLL | WS_HSCROLL;
    m_control = CreateWindowExW(0, registerControlClass(m_kind), L"", style, 0, 0, 0, 0, m_frame,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    fitControl();
    SendMessageW(m_control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
    SendMessageW(m_control, EM_SETLIMITTEXT, 0, 0);
    // With a margin the caret is never at the origin, which stands for "no caret".
    SendMessageW(m_control, EM_SETMARGINS, EC_LEFTMARGIN, 2);
    if (m_kind == ControlKind::FrameworkOnly) {
        // The subclass keeps the object's address, so an Editor must stay where it was
        // constructed; the deleted copy operations see to that.
        SetWindowSubclass(m_control, hideSystemCaret, 0, reinterpret_cast<DWORD_PTR>(this));
    }
}

void Editor::fitControl() const {
    RECT area{};
    GetClientRect(m_frame, &area);
    // Negative amounts shrink the rectangle on every side: a client area 800 wide leaves the
    // control 760, from 20 to 780.
    InflateRect(&area, -kMargin, -kMargin);
    MoveWindow(m_control, area.left, area.top, area.right - area.left, area.bottom - area.top,
               TRUE);
}

void Editor::takeFocus() const {
    SetForegroundWindow(m_frame);
    SetFocus(m_control);
}

std::string Editor::text() const {
    // The extra unit is room for the terminating null. GetWindowTextW does not count it, so the
    // resize cuts it off again, and an empty control gives an empty string.
    std::wstring units(GetWindowTextLengthW(m_control) + 1, L'\0');
    units.resize(GetWindowTextW(m_control, units.data(), static_cast<int>(units.size())));
    return withoutChars(toUtf8(units), "\r");
}

void Editor::setText(std::string_view text) {
    const DWORD end = replace({0, MAXDWORD}, toWide(text)).end;
    select({end, end});
}

TextSpan Editor::selection() const {
    TextSpan span;
    // The positions come back through pointers because the message's return value has only 16 bits
    // for each.
    SendMessageW(m_control, EM_GETSEL, reinterpret_cast<WPARAM>(&span.start),
                 reinterpret_cast<LPARAM>(&span.end));
    return span;
}

void Editor::select(TextSpan span) const {
    // The cast turns MAXDWORD into -1, which means the end of the text; without it a 64-bit LPARAM
    // would hold a large positive number. So {0, MAXDWORD} selects everything.
    SendMessageW(m_control, EM_SETSEL, span.start, static_cast<LONG>(span.end));
}

TextSpan Editor::replace(TextSpan span, std::wstring_view text) {
    select(span);
    SendMessageW(m_control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(withCrLf(text).c_str()));
    // The caret now stands behind the new text, so the control itself tells where that ends. This
    // matters for line breaks: "a\nb" put at 2 ends at 6 in an EDIT, which counts two positions
    // for a break.
    span.end = selection().end;
    select(span);
    return span;
}

RECT Editor::caretRect() const {
    POINT caret = m_hiddenCaret;
    if (m_kind != ControlKind::FrameworkOnly) GetCaretPos(&caret);
    ClientToScreen(m_control, &caret);
    return {caret.x, caret.y, caret.x + 1, caret.y + kFontPixels};
}

LRESULT CALLBACK Editor::frameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* editor = reinterpret_cast<Editor*>(GetWindowLongPtrW(frame, GWLP_USERDATA));
    if (editor && message == WM_SIZE) {
        editor->fitControl();
    } else if (editor && message == WM_SETFOCUS) {
        SetFocus(editor->m_control);
    } else if (message == WM_CLOSE) {
        // The frame is not destroyed here: the message loop ends, and the window lasts until the
        // destructor.
        PostQuitMessage(0);
    } else if (message == WM_SYSCOMMAND && wParam == SC_KEYMENU) {
        // There is no menu bar for Alt to open.
    } else {
        return DefWindowProcW(frame, message, wParam, lParam);
    }
    return 0;
}

// The control underneath is an EDIT. Wherever it puts the system caret is noted and then erased.
LRESULT CALLBACK Editor::hideSystemCaret(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR editor) {
    const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
    POINT caret{};
    // An x of 0 means that there is no caret to note, so the last known position stays. The focus
    // check keeps out a caret that belongs to another window of the thread.
    if (GetFocus() == control && GetCaretPos(&caret) && caret.x != 0) {
        reinterpret_cast<Editor*>(editor)->m_hiddenCaret = caret;
        SetCaretPos(0, 0);
        DestroyCaret();
    }
    return result;
}

}  // namespace zavu::host
