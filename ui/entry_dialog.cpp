#include "ui/entry_dialog.h"

#include <atomic>
#include <utility>
#include <vector>

#include "base/text.h"
#include "ui/toolkit/draw.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/process.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/window.h"

namespace zavu {
namespace {

constexpr WindowClass kDialogClass{L"ZAVUDictEditWnd", CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS};
constexpr wchar_t kFace[] = L"Microsoft YaHei";
constexpr INT_PTR kFirstEditId = 100;

constexpr COLORREF kFieldColour = RGB(0xFA, 0xFB, 0xFC);
constexpr COLORREF kCancelColour = RGB(0xF6, 0xF7, 0xF9);

constexpr int kWidth = 680;
constexpr int kMargin = 20;
constexpr int kTitleBottom = 42;
constexpr int kWindowRadius = 12;

std::atomic<bool> g_dialogOpen = false;

struct DialogLayout {
    RECT title{};
    std::vector<RECT> edits;
    RECT ok{};
    RECT cancel{};
    SIZE size{};
};

DialogLayout layoutDialog(std::span<const DialogField> fields, Dpi dpi) {
    const int right = dpi(kWidth) - dpi(kMargin);
    DialogLayout layout{.title = {dpi(kMargin), dpi(6), right, dpi(kTitleBottom)}};
    int top = dpi(48);
    for (const DialogField& field : fields) {
        const int height = dpi(field.multiline ? 150 : 38);
        layout.edits.push_back({dpi(174), top, right, top + height});
        top += height + dpi(10);
    }

    layout.size = {dpi(kWidth), top + dpi(74)};
    const SIZE button{dpi(104), dpi(38)};
    const int buttonTop = layout.size.cy - dpi(18) - button.cy;
    layout.ok = rectAt(right - button.cx, buttonTop, button.cx, button.cy);
    layout.cancel = rectAt(layout.ok.left - dpi(12) - button.cx, buttonTop, button.cx, button.cy);
    return layout;
}

// An edit control breaks lines only at CR LF; everywhere else a line ends in LF.
std::wstring toEditText(const DialogField& field) {
    std::string text;
    for (const char c : withoutChars(field.value, "\r")) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return toWide(text);
}

std::string textOfEdit(HWND edit) {
    std::wstring text(GetWindowTextLengthW(edit) + 1, L'\0');
    text.resize(GetWindowTextW(edit, text.data(), static_cast<int>(text.size())));
    return withoutChars(toUtf8(text), "\r");
}

bool focusIsMultiline() {
    const HWND focus = GetFocus();
    return focus && (GetWindowLongW(focus, GWL_STYLE) & ES_MULTILINE);
}

class EntryDialog final : public Window {
public:
    EntryDialog(HWND owner, std::string_view title, std::span<DialogField> fields)
        : m_owner(owner), m_title(title), m_fields(fields) {}

    bool run();

private:
    bool create();
    HWND createEdit(std::size_t index) const;
    void runModalLoop();
    void handle(MSG& message);
    void close(bool accept);

    MessageResult onMessage(const Message& message) override;
    void paint(HDC dc, const RECT& client) const;
    void paintField(HDC dc, std::string_view label, const RECT& edit) const;

    const HWND m_owner;
    const std::string m_title;
    const std::span<DialogField> m_fields;

    const Dpi m_dpi = getWindowDpi(nullptr);
    const DialogLayout m_layout = layoutDialog(m_fields, m_dpi);
    const ThemePalette m_palette = getThemePalette(Theme::Light);
    const Font m_font = makeFont(kFace, m_dpi.fontHeight(10));
    const Font m_titleFont = makeFont(kFace, m_dpi.fontHeight(13), FW_SEMIBOLD);
    const Brush m_editBrush = solidBrush(kFieldColour);

    std::vector<HWND> m_edits;
    bool m_cancelHovered = false;
    bool m_running = true;
    bool m_accepted = false;
};

bool EntryDialog::run() {
    // An owner that never takes the focus hands it back to the application being typed into.
    const bool passiveOwner = GetWindowLongW(m_owner, GWL_EXSTYLE) & WS_EX_NOACTIVATE;
    const HWND successor = passiveOwner ? GetForegroundWindow() : m_owner;
    if (create()) {
        EnableWindow(m_owner, FALSE);
        ShowWindow(hwnd(), SW_SHOW);
        SetFocus(m_edits.front());
        runModalLoop();
        // Before the dialog goes, or the activation would pass to another program.
        EnableWindow(m_owner, TRUE);
    }
    destroyWindow();
    if (IsWindow(successor)) SetForegroundWindow(successor);
    return m_accepted;
}

bool EntryDialog::create() {
    const SIZE size = m_layout.size;
    const std::wstring title = toWide(m_title);
    const WindowOptions options{
        .style = WS_POPUP | WS_CLIPCHILDREN,
        .exStyle = WS_EX_TOPMOST,
        .title = title.c_str(),
        .bounds = rectAt((GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2,
                         (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2, size.cx, size.cy),
        .parent = m_owner};
    if (!createWindow(kDialogClass, options)) return false;
    applyWholeRoundRegion(hwnd(), m_dpi(kWindowRadius));

    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        m_edits.push_back(createEdit(index));
    }
    return !contains(m_edits, nullptr);
}

HWND EntryDialog::createEdit(std::size_t index) const {
    const DialogField& field = m_fields[index];
    const DWORD lineStyle = field.multiline
                                ? WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN
                                : ES_AUTOHSCROLL;
    const RECT& box = m_layout.edits[index];
    const HWND edit = CreateWindowExW(
        0, L"EDIT", toEditText(field).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | lineStyle,
        box.left, box.top, widthOf(box), heightOf(box), hwnd(),
        reinterpret_cast<HMENU>(kFirstEditId + index), moduleHandle(), nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), TRUE);
    SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELPARAM(m_dpi(4), m_dpi(4)));
    return edit;
}

void EntryDialog::runModalLoop() {
    MSG message{};
    while (m_running && GetMessageW(&message, nullptr, 0, 0) > 0) handle(message);
    // It was meant for the host's own loop.
    if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
}

void EntryDialog::handle(MSG& message) {
    const bool ownKey =
        message.message == WM_KEYDOWN && GetAncestor(message.hwnd, GA_ROOT) == hwnd();
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return close(false);
    if (ownKey && message.wParam == VK_RETURN && !focusIsMultiline()) return close(true);
    if (IsDialogMessageW(hwnd(), &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void EntryDialog::close(bool accept) {
    if (!std::exchange(m_running, false)) return;
    m_accepted = accept;
    for (std::size_t index = 0; accept && index < m_edits.size(); ++index) {
        m_fields[index].value = textOfEdit(m_edits[index]);
    }
    // The loop sleeps on when what closed the dialog was sent rather than posted.
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

MessageResult EntryDialog::onMessage(const Message& message) {
    const POINT point = pointOf(message.lParam);
    switch (message.id) {
        case WM_NCHITTEST:
            return toClient(point).y < m_dpi(kTitleBottom) ? HTCAPTION : HTCLIENT;
        case WM_PAINT:
            paintBuffered(hwnd(), [this](HDC dc, const RECT& client) { paint(dc, client); });
            return 0;
        case WM_ERASEBKGND:
            return TRUE;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            SetTextColor(reinterpret_cast<HDC>(message.wParam), m_palette.text);
            SetBkColor(reinterpret_cast<HDC>(message.wParam), kFieldColour);
            return reinterpret_cast<LRESULT>(m_editBrush.get());
        case WM_MOUSEMOVE:
            if (m_cancelHovered != isInside(point, m_layout.cancel)) {
                m_cancelHovered = !m_cancelHovered;
                invalidate();
            }
            return 0;
        case WM_LBUTTONDOWN:
            if (isInside(point, m_layout.ok)) close(true);
            if (isInside(point, m_layout.cancel)) close(false);
            return 0;
        case WM_COMMAND:
            if (LOWORD(message.wParam) == IDOK) close(true);
            if (LOWORD(message.wParam) == IDCANCEL) close(false);
            return 0;
        case WM_NEXTDLGCTL:
            // A multi-line box keeps the Tab key from IsDialogMessage, and sends this instead.
            SetFocus(GetNextDlgTabItem(hwnd(), GetFocus(), message.wParam != 0));
            return 0;
        case WM_CLOSE:
        case WM_DESTROY:
            close(false);
            return 0;
        default:
            return std::nullopt;
    }
}

void EntryDialog::paint(HDC dc, const RECT& client) const {
    fillRect(dc, client, m_palette.background);
    fillRoundRect(dc, client, m_dpi(kWindowRadius), kNoColour, m_palette.mutedText);
    drawText(dc, m_title, m_layout.title, m_titleFont.get(), m_palette.text,
             kMiddleLeft | DT_END_ELLIPSIS);
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        paintField(dc, m_fields[index].label, m_layout.edits[index]);
    }

    const int radius = m_dpi(kCornerRadius);
    fillRoundRect(dc, m_layout.ok, radius, m_palette.accent, m_palette.accent);
    drawText(dc, "确定", m_layout.ok, m_font.get(), m_palette.background, kCentred);
    fillRoundRect(dc, m_layout.cancel, radius,
                  m_cancelHovered ? m_palette.highlightBackground : kCancelColour,
                  m_palette.border);
    drawText(dc, "取消", m_layout.cancel, m_font.get(), m_palette.text, kCentred);
}

void EntryDialog::paintField(HDC dc, std::string_view label, const RECT& edit) const {
    const RECT labelBox{m_dpi(kMargin), edit.top, edit.left - m_dpi(4), edit.top + m_dpi(44)};
    drawText(dc, label, labelBox, m_font.get(), m_palette.mutedText,
             DT_WORDBREAK | DT_END_ELLIPSIS);
    fillRoundRect(dc, inset(edit, -1, -1), 0, kFieldColour, m_palette.border);
}

}  // namespace

bool showEntryEditDialog(HWND owner, std::string_view title, std::span<DialogField> fields) {
    if (fields.empty() || g_dialogOpen.exchange(true)) return false;
    const struct OpenMark {
        ~OpenMark() { g_dialogOpen = false; }
    } mark;
    return EntryDialog(owner, title.empty() ? "编辑条目" : title, fields).run();
}

}  // namespace zavu
