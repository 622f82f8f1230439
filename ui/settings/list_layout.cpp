/*
 * Works out where list rows, the scrollbar and the drop-down options lie, and maps a point back to
 * a scroll position or an option. The scrollbar functions rest on visibleRows() and
 * maxScrollRow(), so thumb() and scrollRowForThumbAt() share one scale.
 */
#include "ui/settings/settings_layout.h"

namespace zavu {
namespace {

constexpr int kListRowHeight = 28;
constexpr int kListPadding = 2;

constexpr int kOptionHeight = 30;
constexpr int kSmallestOptionHeight = 16;
constexpr int kOptionListPadding = 4;

}  // namespace

int ListLayout::visibleRows() const {
    // Rounds down, so a row cut off at the bottom does not count: a height of 300 gives 296 / 28 =
    // 10.
    return std::max(0, (heightOf(area) - dpi(2 * kListPadding)) / dpi(kListRowHeight));
}

int ListLayout::maxScrollRow() const {
    return std::max(0, rowCount - visibleRows());
}

RECT ListLayout::visibleRow(int index) const {
    const RECT rows = inset(area, dpi(kListPadding), dpi(kListPadding));
    const int height = dpi(kListRowHeight);
    return rectAt(rows.left, rows.top + index * height, widthOf(rows), height);
}

RECT ListLayout::scrollbar() const {
    if (maxScrollRow() == 0) return {};
    const RECT inner = inset(area, dpi(5), dpi(5));
    return {inner.right - dpi(8), inner.top, inner.right, inner.bottom};
}

RECT ListLayout::thumb(int scrollRow) const {
    // Also keeps both divisions below from a zero divisor, since a list that scrolls has rows.
    if (maxScrollRow() == 0) return {};
    const RECT track = scrollbar();
    const int room = heightOf(track);
    const int height = std::min(std::max(room * visibleRows() / rowCount, dpi(24)), room);
    // 64 bits, because pixels times rows can exceed an int in a long list.
    const auto offset = std::int64_t{room - height} * scrollRow / maxScrollRow();
    return rectAt(track.left, track.top + static_cast<int>(offset), widthOf(track), height);
}

int ListLayout::scrollRowForThumbAt(int y) const {
    const RECT track = scrollbar();
    const int height = heightOf(thumb(0));
    const int range = heightOf(track) - height;
    // Without scrolling, track and thumb are both empty and the range is 0.
    if (range <= 0) return 0;
    // The thumb is centred on y, and its top is kept on the track.
    const std::int64_t position = std::clamp<int>(y - height / 2 - track.top, 0, range);
    return static_cast<int>(position * maxScrollRow() / range);
}

OptionListLayout layoutOptionList(const FrameLayout& frame, const RECT& box, int optionCount) {
    const Dpi dpi = frame.dpi;
    const int padding = dpi(kOptionListPadding);
    const int gap = dpi(2);
    const RECT allowed = inset(frame.client, dpi(6), dpi(6));
    const int roomBelow = allowed.bottom - box.bottom - gap;
    const int roomAbove = box.top - gap - allowed.top;

    int rowHeight = dpi(kOptionHeight);
    const auto fullHeight = [&] { return rowHeight * optionCount + 2 * padding; };
    // Opens upward when the list does not fit below and there is more room above.
    const bool upward = fullHeight() > roomBelow && roomAbove > roomBelow;
    const int room = std::max(upward ? roomAbove : roomBelow, dpi(24));
    if (fullHeight() > room) {
        // Not reached without options, as the padding alone fits the smallest room.
        rowHeight = std::max((room - 2 * padding) / optionCount, dpi(kSmallestOptionHeight));
    }

    const SIZE size{widthOf(box), std::min(fullHeight(), room)};
    const POINT wanted{box.left, upward ? box.top - gap - size.cy : box.bottom + gap};
    const POINT corner = keepInside(wanted, size, allowed);
    OptionListLayout list{.area = rectAt(corner.x, corner.y, size.cx, size.cy)};

    const RECT inner = inset(list.area, padding, padding);
    // Options that still do not fit are left out: in a room of 100, ten options get height 16 and
    // five are shown.
    for (int i = 0; i < std::min(optionCount, heightOf(inner) / rowHeight); ++i) {
        list.rows.push_back(
            rectAt(inner.left, inner.top + i * rowHeight, widthOf(inner), rowHeight));
    }
    return list;
}

std::optional<int> OptionListLayout::optionAt(POINT point) const {
    if (!isInside(point, area)) return std::nullopt;
    // The padding above the first row counts as that row.
    const auto row = std::ranges::find_if(rows, [&](const RECT& r) { return point.y < r.bottom; });
    if (row == rows.end()) return std::nullopt;
    return static_cast<int>(row - rows.begin());
}

}  // namespace zavu
