#include "ui/board/board_layout.h"

namespace zavu {
namespace {

constexpr int kWidth = 520;
constexpr int kFirstHeight = 420;
constexpr int kMinHeight = 200;
constexpr int kMaxHeight = 900;
constexpr int kTitleBandHeight = 46;

BoardGridMetrics boardGridMetrics(int gridWidth, Dpi dpi, BoardTab tab, int entryCount) {
    constexpr int kSnippetColumns = 3;
    const bool snippets = tab == BoardTab::Snippets;
    const int gap = dpi(snippets ? 8 : 6);
    const int columns =
        snippets ? kSnippetColumns : std::max(1, (gridWidth + gap) / (dpi(46) + gap));
    const int width = (gridWidth - (columns - 1) * gap) / columns;
    const int height = snippets ? dpi(69) : width;
    const int rows = (entryCount + columns - 1) / columns;
    return {columns, gap, {width, height}, std::max(0, rows * (height + gap) - gap)};
}

// The thumb runs between the two arrows.
int trackHeight(const BoardLayout& board) {
    return board.downArrow.top - board.upArrow.bottom;
}

// Without overflow, however long the list.
int scaled(int value, int numerator, int denominator) {
    return static_cast<int>(std::int64_t{value} * numerator / denominator);
}

}  // namespace

BoardLayout computeBoardLayout(SIZE client, Dpi dpi, BoardTab tab, int entryCount,
                               bool withNotice) {
    const int margin = dpi(10);
    const int right = client.cx - margin;
    const int button = dpi(22);
    BoardLayout board{};
    board.titleBand = {0, 0, client.cx, dpi(kTitleBandHeight)};
    const int buttonTop = (board.titleBand.bottom - button) / 2;
    board.closeButton = rectAt(right - button, buttonTop, button, button);
    board.addButton = rectAt(board.closeButton.left - dpi(6) - button, buttonTop, button, button);

    const int tabPitch = (right - margin) / kBoardTabCount;
    for (int index = 0; index < kBoardTabCount; ++index) {
        board.tabs[index] = rectAt(margin + index * tabPitch, dpi(50), tabPitch - dpi(4), dpi(20));
    }

    board.grid = {margin, board.titleBand.bottom + dpi(30), right, client.cy - margin};
    if (withNotice) {
        board.notice = RECT{margin, board.grid.top, right, board.grid.top + dpi(20)};
        board.grid.top = board.notice->bottom + dpi(4);
    }
    board.scrollBar = {right, board.grid.top, client.cx - dpi(2), board.grid.bottom};
    board.upArrow = board.downArrow = board.scrollBar;
    board.upArrow.bottom = board.scrollBar.top + dpi(14);
    board.downArrow.top = board.scrollBar.bottom - dpi(14);
    board.resizeEdgeTop = client.cy - dpi(6);
    board.shortestThumb = dpi(20);
    board.entryCount = entryCount;

    board.metrics = boardGridMetrics(widthOf(board.grid), dpi, tab, entryCount);
    if (board.maxScroll() > 0) {
        board.grid.right -= dpi(5);
        board.metrics = boardGridMetrics(widthOf(board.grid), dpi, tab, entryCount);
    }
    return board;
}

RECT placeBoard(const RECT& workArea, Dpi dpi) {
    const int width = dpi(kWidth);
    const int height = dpi(kFirstHeight);
    return rectAt(workArea.right - dpi(24) - width,
                  workArea.top + std::max(0, (heightOf(workArea) - height) / 2), width, height);
}

SIZE resizeBoard(const RECT& windowAtStart, int travelled, int workAreaBottom, Dpi dpi) {
    const int wanted =
        std::clamp(heightOf(windowAtStart) + travelled, dpi(kMinHeight), dpi(kMaxHeight));
    const int room = std::max<int>(workAreaBottom - windowAtStart.top, dpi(kTitleBandHeight));
    return {dpi(kWidth), std::min(wanted, room)};
}

RECT BoardLayout::cell(int index, int scroll) const {
    const auto [width, height] = metrics.cell;
    return rectAt(grid.left + index % metrics.columns * (width + metrics.gap),
                  grid.top + index / metrics.columns * (height + metrics.gap) - scroll, width,
                  height);
}

BoardHit BoardLayout::hitTest(POINT point, int scroll) const {
    using enum BoardHit::Part;
    if (point.y >= resizeEdgeTop) return {ResizeEdge};
    if (isInside(point, closeButton)) return {Close};
    if (isInside(point, addButton)) return {Add};
    if (isInside(point, titleBand)) return {TitleBand};
    for (int index = 0; index < kBoardTabCount; ++index) {
        if (isInside(point, tabs[index])) return {Tab, index};
    }
    if (maxScroll() > 0) {
        if (isInside(point, upArrow)) return {UpArrow};
        if (isInside(point, downArrow)) return {DownArrow};
        if (isInside(point, scrollBar)) return {ScrollBar};
    }
    if (!isInside(point, grid)) return {};
    for (int index = 0; index < entryCount; ++index) {
        if (isInside(point, cell(index, scroll))) return {Cell, index};
    }
    return {};
}

int BoardLayout::maxScroll() const {
    return std::max(0, metrics.contentHeight - heightOf(grid));
}

std::optional<RECT> BoardLayout::thumb(int scroll) const {
    const int track = trackHeight(*this);
    if (maxScroll() < 1 || track < 1) return std::nullopt;
    const int height =
        std::min(std::max(scaled(track, track, metrics.contentHeight), shortestThumb), track);
    const int top = upArrow.bottom + scaled(track - height, scroll, maxScroll());
    return rectAt(scrollBar.left, top, widthOf(scrollBar), height);
}

std::optional<int> BoardLayout::scrollForThumbAt(int y) const {
    const std::optional<RECT> atTop = thumb(0);
    const int range = atTop ? trackHeight(*this) - heightOf(*atTop) : 0;
    if (range < 1) return std::nullopt;
    return scaled(std::clamp<int>(y - atTop->top, 0, range), maxScroll(), range);
}

}  // namespace zavu
