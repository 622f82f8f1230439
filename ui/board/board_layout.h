#pragma once

#include <array>
#include <optional>

#include "ui/toolkit/geometry.h"
#include "userdata/text_board_store.h"

namespace zavu {

struct BoardHit {
    enum class Part {
        Nothing,
        TitleBand,
        Add,
        Close,
        Tab,
        Cell,
        UpArrow,
        DownArrow,
        ScrollBar,
        ResizeEdge,
    };

    Part part = Part::Nothing;
    int index = 0;  // Of the tab or the cell.
};

struct BoardGridMetrics {
    int columns;
    int gap;
    SIZE cell;
    int contentHeight;
};

// Where everything lies on the text board. A scroll is in pixels.
struct BoardLayout {
    RECT titleBand;
    RECT addButton;
    RECT closeButton;
    std::array<RECT, kBoardTabCount> tabs;
    std::optional<RECT> notice;  // One line above the grid.
    RECT grid;
    RECT scrollBar;
    RECT upArrow;
    RECT downArrow;
    int resizeEdgeTop;
    int entryCount;
    int shortestThumb;
    BoardGridMetrics metrics;

    RECT cell(int index, int scroll) const;
    BoardHit hitTest(POINT point, int scroll) const;

    int maxScroll() const;
    // Empty when the grid does not scroll.
    std::optional<RECT> thumb(int scroll) const;
    // The scroll that puts the thumb's top nearest to `y`; empty when the thumb cannot move.
    std::optional<int> scrollForThumbAt(int y) const;
};

// With a notice, the grid makes room for its line.
BoardLayout computeBoardLayout(SIZE client, Dpi dpi, BoardTab tab, int entryCount,
                               bool withNotice = false);

// Where the board first opens: at the right of the work area, halfway down.
RECT placeBoard(const RECT& workArea, Dpi dpi);
// The board's size while its bottom edge is dragged `travelled` pixels down from where it was.
// The bottom edge stays on the work area, unless only the title band would be left.
SIZE resizeBoard(const RECT& windowAtStart, int travelled, int workAreaBottom, Dpi dpi);

}  // namespace zavu
