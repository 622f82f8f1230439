#include "ui/candidates/aux_dict_wnd.h"

#include <span>

#include "ui/toolkit/draw.h"
#include "ui/toolkit/fonts.h"

namespace zavu {
namespace {

// A double click on an arrow turns one page: its second press does nothing.
constexpr WindowClass kClass = toolkitClass(L"ZAVUAuxDictWindow", SecondPress::AsDoubleClick);
constexpr SIZE kIgnoredMove{5, 9};

constexpr int kMinWidth = 224;
constexpr int kMaxWidth = 510;
constexpr int kAroundText = 70;
constexpr int kRowsTop = 28;
constexpr int kRowHeight = 30;

// The arrows stand beside the last two rows of a full page.
constexpr int kUpArrowRow = AuxDictWnd::kVisibleRows - 2;
constexpr int kDownArrowRow = AuxDictWnd::kVisibleRows - 1;

constexpr int heightFor(int rows) {
    return kRowsTop + std::clamp(rows, 1, AuxDictWnd::kVisibleRows) * kRowHeight + 3;
}

constexpr RECT rowRect(const RECT& client, int row) {
    return rectAt(2, kRowsTop + row * kRowHeight, client.right - 4, kRowHeight);
}

constexpr RECT arrowRect(const RECT& client, int row) {
    return rectAt(client.right - 27, rowRect(client, row).top + 8, 16, 15);
}

// An arrow takes the clicks up to the window's edge.
constexpr bool isOnArrow(POINT point, const RECT& client, int row) {
    RECT area = arrowRect(client, row);
    area.right = client.right;
    return isInside(point, area);
}

std::string inParentheses(const std::string& annotation) {
    return " (" + annotation + ")";
}

}  // namespace

bool AuxDictWnd::create() {
    if (exists()) return true;
    createFonts();
    if (!createPopup(kClass, {kMinWidth, heightFor(0)}, WS_EX_LAYERED)) return false;
    SetLayeredWindowAttributes(hwnd(), 0, 255, LWA_ALPHA);
    fit();
    return true;
}

void AuxDictWnd::show() {
    if (exists() && !isVisible()) ShowWindow(hwnd(), SW_SHOWNA);
}

void AuxDictWnd::moveTo(POINT corner) {
    if (!isShownNear(corner, kIgnoredMove))
        moveWindow(corner, isVisible() ? HWND_TOP : HWND_TOPMOST);
}

void AuxDictWnd::setItems(std::vector<AnnotatedText> items) {
    m_items = std::move(items);
    m_selectedRow = 0;
    m_scrollOffset = 0;
    fit();
}

void AuxDictWnd::setTitle(std::string title) {
    m_title = std::move(title);
    fit();
}

void AuxDictWnd::setSelection(int row) {
    if (row < 0 || row >= visibleRows()) return;
    m_selectedRow = row;
    invalidate();
}

void AuxDictWnd::setScroll(int offset) {
    if (offset < 0 || offset >= itemCount()) return;
    m_scrollOffset = offset;
    m_selectedRow = 0;
    fit();
}

int AuxDictWnd::visibleRows() const {
    return std::min(itemCount() - m_scrollOffset, kVisibleRows);
}

int AuxDictWnd::measureWidth() const {
    const WindowDc screen;
    int widest = textWidth(screen.get(), latinFont(), m_title);
    for (const auto& [text, note] : std::span(m_items).first(std::min(itemCount(), kVisibleRows))) {
        const std::string line = note.empty() ? text : text + inParentheses(note);
        widest = std::max(widest, textWidth(screen.get(), cjkFont(), line));
    }
    return std::clamp(widest + kAroundText, kMinWidth, kMaxWidth);
}

// A visible window never shrinks, which would flicker from key to key, but it does grow: the keys
// must not pick rows that cannot be seen.
void AuxDictWnd::fit() {
    if (!exists()) return;
    const SIZE wanted{measureWidth(), heightFor(itemCount())};
    const SIZE current = sizeOf(windowRect());
    if (!isVisible()) {
        resizeWindow(wanted);
    } else if (wanted.cx > current.cx || wanted.cy > current.cy) {
        resizeWindow({std::max(wanted.cx, current.cx), std::max(wanted.cy, current.cy)});
        clampToWorkArea();
    }
    invalidate();
}

void AuxDictWnd::onLeftButtonDown(POINT point) {
    const RECT client = clientRect();
    if (m_scrollOffset > 0 && isOnArrow(point, client, kUpArrowRow)) {
        setScroll(m_scrollOffset - kVisibleRows);
    } else if (hasNextPage() && isOnArrow(point, client, kDownArrowRow)) {
        setScroll(m_scrollOffset + kVisibleRows);
    } else if (point.y >= kRowsTop) {
        setSelection((point.y - kRowsTop) / kRowHeight);
    }
}

void AuxDictWnd::paint(HDC dc, const RECT& client) {
    drawFrame(dc, client);
    paintTitle(dc, client);
    for (int row = 0; row < visibleRows(); ++row) paintRow(dc, client, row);
    if (m_scrollOffset == 0 && !hasNextPage()) return;
    const Font font = makeFont(L"Arial", kArrowFontHeight);
    drawArrow(dc, "∧", arrowRect(client, kUpArrowRow), font.get(), m_scrollOffset > 0);
    drawArrow(dc, "∨", arrowRect(client, kDownArrowRow), font.get(), hasNextPage());
}

void AuxDictWnd::paintTitle(HDC dc, const RECT& client) const {
    RECT box{22, 7, client.right - 6, kRowsTop - 1};
    std::string_view title = m_title;
    // The key that opened the stroke dictionary is no part of the code.
    if (title.size() > 1 && title.starts_with('v')) {
        drawText(dc, "v", box, latinFont(), palette().number, kTopLeft);
        box.left += textWidth(dc, latinFont(), "v");
        title.remove_prefix(1);
    }
    drawText(dc, title, box, latinFont(), palette().text, kTopLeft);
}

void AuxDictWnd::paintRow(HDC dc, const RECT& client, int row) const {
    const auto& [text, note] = m_items[m_scrollOffset + row];
    const RECT bounds = rowRect(client, row);
    const bool highlighted = row == m_selectedRow;
    if (highlighted) drawHighlight(dc, inset(bounds, 2, 1));
    drawNumber(dc, row, {bounds.left + 6, bounds.top + 2, bounds.left + 20, bounds.bottom},
               highlighted, kTopLeft);

    RECT box{bounds.left + 28, bounds.top + 2, bounds.right - 36, bounds.bottom};
    drawText(dc, text, box, cjkFont(), palette().textColour(highlighted),
             note.empty() ? kTopLeft | DT_END_ELLIPSIS : kTopLeft);
    box.left += textWidth(dc, cjkFont(), text) + 2;
    if (note.empty() || widthOf(box) < 1) return;
    const bool setOffByItself = note.find_first_of(")=") != std::string::npos;
    drawAnnotation(dc, setOffByItself ? " " + note : inParentheses(note), box, highlighted,
                   kTopLeft);
}

}  // namespace zavu
