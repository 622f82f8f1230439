/*
 * Turns a page's items into rectangles and finds what lies under a point. layoutPage() first
 * assigns items to rows, then picks a row pitch that suits the window height, places the list if
 * there is one, and finally lays out the controls and the keyboard. hitTest() reads the finished
 * SettingsLayout, so it matches the window only as long as the layout was made for the current
 * size and items.
 */
#include "ui/settings/settings_layout.h"
#include "ui/settings/shuangpin_keys.h"

namespace zavu {
namespace {

using Part = SettingsHit::Part;

constexpr int kLabelColumn = 160;
constexpr SIZE kSwitch = {34, 18};
constexpr int kShorthandWidth = 52;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 8;

constexpr int kKeyboardMargin = 18;
constexpr int kKeyGap = 6;
constexpr int kKeyHeight = 58;
constexpr int kKeyRowPitch = 66;

// controlHeight stays at least dpi(2) below the pitch, so controls in neighbouring rows do not
// touch.
struct RowMetrics {
    int pitch;
    int controlHeight;
};

// Where an item begins.
struct Cell {
    int row = 0;
    int left = 0;
};

int controlWidth(const SettingsItem& item, Dpi dpi) {
    const int options = item.optionCount();
    switch (item.kind) {
        case ItemKind::Toggle:
            return dpi(kSwitch.cx);
        case ItemKind::Pills:
            return options * dpi(item.optionWidth);
        case ItemKind::Buttons:
            return options * dpi(item.optionWidth) + (options - 1) * dpi(kButtonGap);
        case ItemKind::Dropdown:
            return dpi(190);
        case ItemKind::Slider:
            return dpi(220);
        case ItemKind::ReadOnlyText:
            return dpi(130);
        case ItemKind::SectionHeader:
        case ItemKind::StaticText:
            // These kinds have no fixed width; controlRect() gives them the width of their row.
            break;
    }
    return 0;
}

// An item of the right column that would cover its neighbour moves to the end of the page.
std::vector<Cell> placeItems(const FrameLayout& frame, const SettingsItems& items) {
    const Dpi dpi = frame.dpi;
    const RECT content = frame.content();
    const int columnWidth = widthOf(content) / 2;

    // Sized up front and never grown, since `displaced` keeps pointers into it.
    std::vector<Cell> cells(items.size(), {.left = content.left});
    std::vector<Cell*> displaced;
    int rows = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].place != ItemPlace::RightColumn) {
            cells[i].row = rows++;
        } else if (dpi(kLabelColumn) + controlWidth(items[i - 1], dpi) + dpi(8) <= columnWidth) {
            cells[i] = {rows - 1, content.left + columnWidth};
        } else {
            displaced.push_back(&cells[i]);
        }
    }
    for (Cell* cell : displaced) cell->row = rows++;
    return cells;
}

// Pages do not scroll, so in a low window the rows move closer together until all are within reach.
RowMetrics rowMetrics(const FrameLayout& frame, SettingsPage page, int rows) {
    const Dpi dpi = frame.dpi;
    const bool dense = page == SettingsPage::FunctionKeys;
    int room = frame.client.bottom - dpi(8) - frame.contentTop();
    // The keyboard keeps its height and the rows above give way. The 3 has to match the number of
    // rows in kKeyboardRows.
    if (page == SettingsPage::Shuangpin) room -= dpi(kKeyboardMargin) + 3 * dpi(kKeyRowPitch);

    // The 15 rows of the function key page, in a client 680 high, have 552 / 15 = 36 and are
    // capped at 32. At 500 high the pitch is 24 and the controls shrink to 22. The lower limit
    // wins over fitting, and the divisor is at least 1 for a page without items.
    const int pitch = std::clamp(room / std::max(rows, 1), dpi(20), dpi(dense ? 32 : 40));
    return {pitch, std::min(dpi(dense ? 24 : 32), pitch - dpi(2))};
}

RECT centredIn(const RECT& row, int left, int width, int height) {
    return rectAt(left, row.top + (heightOf(row) - height) / 2, width, height);
}

RECT controlRect(const SettingsItem& item, const RECT& row, int height, Dpi dpi) {
    if (item.kind == ItemKind::SectionHeader) return row;
    if (item.kind == ItemKind::StaticText) return rectAt(row.left, row.top, widthOf(row), height);
    if (item.kind == ItemKind::Toggle) height = dpi(kSwitch.cy);
    if (item.kind == ItemKind::Buttons) height = std::min(height, dpi(kButtonHeight));

    const int left = row.left + dpi(item.hasLabelColumn() ? kLabelColumn : 2);
    // In a narrow window the control is cut at the right end of its row.
    return centredIn(row, left, std::min<int>(controlWidth(item, dpi), row.right - left), height);
}

std::vector<RECT> divide(const RECT& whole, int parts, int gap) {
    // Rounds down, leaving the remainder free on the right: 734 in 9 parts with gaps of 6 gives 76
    // per part and 2 left over. `parts` must not be 0.
    const int width = (widthOf(whole) - (parts - 1) * gap) / parts;
    std::vector<RECT> rects;
    for (int i = 0; i < parts; ++i) {
        rects.push_back(rectAt(whole.left + i * (width + gap), whole.top, width, heightOf(whole)));
    }
    return rects;
}

ItemLayout layoutItem(const SettingsItem& item, const RECT& row, int controlHeight, Dpi dpi) {
    ItemLayout layout{.control = controlRect(item, row, controlHeight, dpi)};
    if (item.hasLabelColumn()) {
        layout.label = {row.left, row.top, row.left + dpi(kLabelColumn) - dpi(4), row.bottom};
    }
    if (item.shorthand) {
        layout.shorthand =
            centredIn(row, layout.control.right + dpi(28), dpi(kShorthandWidth), dpi(kSwitch.cy));
    }
    // For other kinds `options` stays empty, which tells hitTestItem() to treat the control as a
    // whole.
    if (item.kind == ItemKind::Pills || item.kind == ItemKind::Buttons) {
        const int gap = item.kind == ItemKind::Buttons ? dpi(kButtonGap) : 0;
        layout.options = divide(layout.control, item.optionCount(), gap);
    }
    return layout;
}

std::vector<KeyLayout> layoutKeyboard(const FrameLayout& frame, int top) {
    const Dpi dpi = frame.dpi;
    const RECT content = frame.content();
    std::vector<KeyLayout> keys;
    for (const std::string_view row : kKeyboardRows) {
        // A row with fewer keys gets wider ones, as each row fills the content width.
        const auto areas = divide(rectAt(content.left, top, widthOf(content), dpi(kKeyHeight)),
                                  static_cast<int>(row.size()), dpi(kKeyGap));
        for (std::size_t i = 0; i < row.size(); ++i) keys.push_back({row[i], areas[i]});
        top += dpi(kKeyRowPitch);
    }
    return keys;
}

ListLayout layoutList(const FrameLayout& frame, int top, int bottom, int rowCount) {
    // Too low for a useful list; the empty area makes visibleRows() return 0.
    if (bottom - top <= frame.dpi(40)) return {.dpi = frame.dpi};
    const RECT content = frame.content();
    return {{content.left, top, content.right, bottom}, frame.dpi, rowCount};
}

std::optional<SettingsHit> hitTestFrame(const FrameLayout& frame, POINT point) {
    for (const CaptionButton button : kCaptionButtons) {
        if (isInside(point, frame.captionButton(button))) {
            return SettingsHit{Part::Caption, static_cast<int>(button)};
        }
    }
    if (!isInside(point, frame.sidebar())) return std::nullopt;

    // The gaps between the rows and beside them count too.
    const int top = frame.sidebarRow(SettingsPage{0}).top;
    // The pitch varies with the window height, so it is measured between two rows.
    const int row = (point.y - top) / (frame.sidebarRow(SettingsPage{1}).top - top);
    // The first test is needed because division rounds toward zero: a point 15 above the first row
    // would otherwise count as row 0.
    if (point.y < top || row >= kSettingsPageCount) return std::nullopt;
    return SettingsHit{Part::Sidebar, row};
}

std::optional<SettingsHit> hitTestList(const ListLayout& list, POINT point) {
    // Comes before the rows because the scrollbar lies inside the list area.
    if (isInside(point, list.scrollbar())) return SettingsHit{Part::Scrollbar};
    if (!isInside(point, list.area)) return std::nullopt;
    // The row is counted from the first one on screen, without the scroll position. Space below
    // the last entry is no hit.
    for (int row = 0; row < std::min(list.visibleRows(), list.rowCount); ++row) {
        if (point.y < list.visibleRow(row).bottom) return SettingsHit{Part::ListRow, row};
    }
    return std::nullopt;
}

std::optional<SettingsHit> hitTestItem(const ItemLayout& item, int index, POINT point) {
    if (isInside(point, item.shorthand)) return SettingsHit{Part::Shorthand, index};
    // Excluding controls with options keeps the gaps between buttons from counting as a hit.
    if (item.options.empty() && isInside(point, item.control)) {
        return SettingsHit{Part::Control, index};
    }
    for (int option = 0; option < std::ssize(item.options); ++option) {
        if (isInside(point, item.options[option])) return SettingsHit{Part::Control, index, option};
    }
    return std::nullopt;
}

}  // namespace

SettingsLayout layoutPage(const FrameLayout& frame, SettingsPage page, const SettingsItems& items,
                          std::optional<ListShape> list) {
    const Dpi dpi = frame.dpi;
    const RECT content = frame.content();
    const std::vector<Cell> cells = placeItems(frame, items);
    const int rows = cells.empty() ? 0 : std::ranges::max(cells, {}, &Cell::row).row + 1;
    const RowMetrics metrics = rowMetrics(frame, page, rows);
    const int rowsHeight = rows * metrics.pitch;

    SettingsLayout layout{.frame = frame};
    int itemsTop = frame.contentTop();
    if (list) {
        int top = itemsTop + dpi(12);
        int bottom = content.bottom - dpi(48);
        if (page == SettingsPage::UserWords) {
            // A summary stands above this list, and the items below it.
            top += dpi(48);
            // Unscaled in a client 680 high, with one row of 40, the list ends at 604 - 46 = 558
            // and the switch takes 564 to 604, above the toolbar.
            bottom -= dpi(6) + rowsHeight;
            itemsTop = bottom + dpi(6);
        } else {
            // The items stand above this list, and a summary, when there is one, between them.
            top += rowsHeight + (list->summary ? dpi(48) : 0);
        }
        layout.list = layoutList(frame, top, bottom, list->rowCount);
        layout.toolbarButtons = list->toolbarButtons;
    }

    for (std::size_t i = 0; i < items.size(); ++i) {
        const int rise = items[i].place == ItemPlace::NoLabelColumn ? dpi(12) : 0;
        const int top = itemsTop + cells[i].row * metrics.pitch - rise;
        const RECT row{cells[i].left, top, content.right, top + metrics.pitch};
        layout.items.push_back(layoutItem(items[i], row, metrics.controlHeight, dpi));
    }
    if (page == SettingsPage::Shuangpin) {
        // Starts below the rows, displaced items included, with the margin that rowMetrics() set
        // aside.
        layout.keys = layoutKeyboard(frame, itemsTop + rowsHeight + dpi(kKeyboardMargin));
    }
    return layout;
}

SettingsHit SettingsLayout::hitTest(POINT point) const {
    // The frame goes first, so a caption button or sidebar row wins over page content beneath it.
    // The first match ends the search.
    if (const auto hit = hitTestFrame(frame, point)) return *hit;
    if (const auto hit = hitTestList(list, point)) return *hit;
    for (int button = 0; button < toolbarButtons; ++button) {
        if (isInside(point, frame.toolbarButton(button))) return {Part::Toolbar, button};
    }
    for (const KeyLayout& key : keys) {
        if (isInside(point, key.area)) return {Part::Key, key.key};
    }
    for (int index = 0; index < std::ssize(items); ++index) {
        if (const auto hit = hitTestItem(items[index], index, point)) return *hit;
    }
    return {};
}

RECT sliderTrack(const RECT& control, Dpi dpi) {
    constexpr int kValueWidth = 52;
    const int top = centreOf(control).y - dpi(3);
    // The space kept free on the right is not part of the track, so a control 220 wide has a track
    // of 168.
    return {control.left, top, control.right - dpi(kValueWidth), top + dpi(6)};
}

int sliderValueAt(const SettingsItem& slider, const RECT& control, Dpi dpi, int x) {
    const RECT track = sliderTrack(control, dpi);
    const int range = slider.maxValue - slider.minValue;
    // Halfway along a track of 168, with limits 10 and 100, this gives 10 + 90 * 84 / 168 = 55.
    // The divisor is at least 1 even when the track has no width.
    const int value = slider.minValue + range * (x - track.left) / std::max(widthOf(track), 1);
    // A drag may leave the track; positions beyond its ends give the limits.
    return std::clamp(value, slider.minValue, slider.maxValue);
}

}  // namespace zavu
