#include "ui/board/text_board.h"

#include "ui/entry_dialog.h"
#include "ui/menu/popup_menu.h"
#include "ui/toolkit/screen.h"

namespace zavu {
namespace {

// A double click commits a cell once: its second press does nothing.
constexpr WindowClass kClass = toolkitClass(L"ZAVUTextBoard", SecondPress::AsDoubleClick);

constexpr int kArrowStep = 60;
constexpr int kWheelStep = 30;

// An entry is looked up anew after a modal loop, during which its list may have changed.
int indexOf(const TextBoardStore& store, const std::string& text, int expected) {
    const std::vector<BoardEntry>& entries = store.entries();
    if (expected < std::ssize(entries) && entries[expected].text == text) return expected;
    return static_cast<int>(std::ranges::find(entries, text, &BoardEntry::text) - entries.begin());
}

}  // namespace

bool TextBoard::create() {
    return createToolWindow(kClass);
}

MessageResult TextBoard::onMessage(const Message& message) {
    switch (message.id) {
        case WM_SETCURSOR:
            if (LOWORD(message.lParam) != HTCLIENT ||
                toClient(cursorPosition()).y < layout().resizeEdgeTop) {
                break;
            }
            SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
            return TRUE;
        case WM_KEYDOWN:
            if (message.wParam != VK_ESCAPE) break;
            hide();
            return 0;
        case WM_MOUSEWHEEL:
            scrollTo(m_scroll -
                     dpi()(kWheelStep) * GET_WHEEL_DELTA_WPARAM(message.wParam) / WHEEL_DELTA);
            return 0;
    }
    return ToolWindow::onMessage(message);
}

RECT TextBoard::place(const RECT& workArea, Dpi scale) const {
    return placeBoard(workArea, scale);
}

void TextBoard::onLeftButtonDown(POINT point) {
    using enum BoardHit::Part;
    const auto [part, index] = layout().hitTest(point, m_scroll);
    switch (part) {
        case Nothing:
            return;
        case TitleBand:
            return startDrag(DragKind::Window);
        case ResizeEdge:
            return startDrag(DragKind::Height);
        case Add:
            return addEntry();
        case Close:
            return hide();
        case Tab:
            return selectTab(static_cast<BoardTab>(index));
        case UpArrow:
            return scrollTo(m_scroll - dpi()(kArrowStep));
        case DownArrow:
            return scrollTo(m_scroll + dpi()(kArrowStep));
        case ScrollBar:
            return grabThumb(point.y);
        case Cell:
            onHover(std::nullopt);
            return notify(outputCallback, std::string(store().entries()[index].text));
    }
}

void TextBoard::onRightButtonDown(POINT point) {
    constexpr std::array<std::string_view, 2> kEditOrDelete = {"编辑", "删除"};
    const std::optional<int> index = cellAt(point);
    if (!index) return;
    const Target target{store(), *index, store().entries()[*index].text};
    const auto alive = lifetime();
    const std::optional<int> choice = showChoiceMenu(kEditOrDelete, std::nullopt, toScreen(point));
    if (!choice || alive.expired()) return;
    *choice == 0 ? editEntry(target) : confirmDelete(target);
}

void TextBoard::onHover(std::optional<POINT> point) {
    change(m_hoverCell, point ? cellAt(*point) : std::nullopt);
}

void TextBoard::onDrag(const WindowDrag& drag) {
    switch (m_dragKind) {
        case DragKind::Window:
            return ToolWindow::onDrag(drag);
        case DragKind::Height:
            return dragHeight(drag);
        case DragKind::Thumb:
            return dragThumb(toClient(cursorPosition()).y);
    }
}

TextBoardStore& TextBoard::store() {
    std::optional<TextBoardStore>& slot = m_stores[static_cast<std::size_t>(m_tab)];
    if (!slot) slot.emplace().open(m_tab);
    return *slot;
}

BoardLayout TextBoard::layout() {
    const TextBoardStore& list = store();
    return computeBoardLayout(sizeOf(clientRect()), dpi(), m_tab,
                              static_cast<int>(list.entries().size()),
                              list.keptAside().has_value());
}

std::optional<int> TextBoard::cellAt(POINT point) {
    const auto [part, index] = layout().hitTest(point, m_scroll);
    if (part != BoardHit::Part::Cell) return std::nullopt;
    return index;
}

void TextBoard::selectTab(BoardTab tab) {
    if (tab == m_tab) return;
    m_tab = tab;
    m_scroll = 0;
    showChange();
}

void TextBoard::scrollTo(int scroll) {
    change(m_scroll, std::clamp(scroll, 0, layout().maxScroll()));
}

void TextBoard::startDrag(DragKind kind) {
    m_dragKind = kind;
    onHover(std::nullopt);
    beginDrag();
}

// A press beside the thumb takes it by its middle.
void TextBoard::grabThumb(int y) {
    const std::optional<RECT> thumb = layout().thumb(m_scroll);
    if (!thumb) return;
    m_thumbGrab = y >= thumb->top && y <= thumb->bottom ? y - thumb->top : heightOf(*thumb) / 2;
    startDrag(DragKind::Thumb);
    dragThumb(y);
}

void TextBoard::dragThumb(int y) {
    if (const auto scroll = layout().scrollForThumbAt(y - m_thumbGrab)) scrollTo(*scroll);
}

void TextBoard::dragHeight(const WindowDrag& drag) {
    resizeWindow(
        resizeBoard(drag.windowAtStart(), drag.travelled().y, workAreaNear(hwnd()).bottom, dpi()));
    scrollTo(m_scroll);
}

void TextBoard::addEntry() {
    TextBoardStore& list = store();
    if (const auto text = askForText("添加条目", "")) {
        list.addBoardEntry(*text);
        showChange();
    }
}

void TextBoard::editEntry(const Target& target) {
    if (const auto text = askForText("编辑条目", target.text)) {
        target.list.replaceBoardEntry(indexOf(target.list, target.text, target.index), *text);
        showChange();
    }
}

void TextBoard::confirmDelete(const Target& target) {
    const std::wstring question = toWide("确定删除这一条？\n\n" + target.text);
    const auto alive = lifetime();
    const ForegroundLoan loan(hwnd());
    const int answer =
        MessageBoxW(hwnd(), question.c_str(), L"删除条目", MB_OKCANCEL | MB_ICONQUESTION);
    if (answer != IDOK || alive.expired()) return;
    target.list.removeBoardEntry(indexOf(target.list, target.text, target.index));
    showChange();
}

// Empty as well when the board has gone meanwhile.
std::optional<std::string> TextBoard::askForText(const char* title, const std::string& text) {
    const bool multiline = m_tab == BoardTab::Snippets;
    DialogField field{multiline ? "内容(可多行)" : "内容", text, multiline};
    const auto alive = lifetime();
    const bool confirmed = showEntryEditDialog(hwnd(), title, {&field, 1});
    if (!confirmed || alive.expired() || field.value.empty()) return std::nullopt;
    return field.value;
}

void TextBoard::showChange() {
    m_hoverCell.reset();
    scrollTo(m_scroll);
    invalidate();
}

}  // namespace zavu
