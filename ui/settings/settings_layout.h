#pragma once

#include <optional>
#include <vector>

#include "ui/settings/settings_item.h"
#include "ui/settings/settings_page.h"
#include "ui/toolkit/geometry.h"

// Where everything in the settings window lies, in client pixels, and what is under a point.
namespace zavu {

enum class CaptionButton { Minimize, Maximize, Close };
inline constexpr CaptionButton kCaptionButtons[] = {CaptionButton::Minimize,
                                                    CaptionButton::Maximize, CaptionButton::Close};

// What every page has around it.
struct FrameLayout {
    RECT client{};
    Dpi dpi;

    RECT sidebar() const;
    RECT brand() const;
    RECT sidebarRow(SettingsPage page) const;
    RECT captionButton(CaptionButton button) const;
    // The page, inside its margins.
    RECT content() const;
    RECT title() const;
    RECT subtitle() const;
    int contentTop() const;
    RECT toolbarButton(int index) const;

    // The answer to WM_NCHITTEST for a window that has no frame but is moved and resized like one.
    LRESULT zoneAt(POINT point) const;
};

struct ItemLayout {
    RECT label{};
    RECT control{};
    RECT shorthand{};
    std::vector<RECT> options;  // Of pills and buttons.
};

// All empty on a page without a list.
struct ListLayout {
    RECT area{};
    Dpi dpi;
    int rowCount = 0;

    int visibleRows() const;
    int maxScrollRow() const;
    // Counted from the first visible row.
    RECT visibleRow(int index) const;
    // Empty while every row fits.
    RECT scrollbar() const;
    RECT thumb(int scrollRow) const;
    int scrollRowForThumbAt(int y) const;
};

struct KeyLayout {
    char key = 0;
    RECT area{};
};

// The open list of a dropdown.
struct OptionListLayout {
    RECT area{};
    std::vector<RECT> rows;  // Those that fit.

    std::optional<int> optionAt(POINT point) const;
};

struct SettingsHit {
    enum class Part {
        None,
        Caption,  // index: a CaptionButton
        Sidebar,  // index: a SettingsPage
        Toolbar,  // index: the button
        Scrollbar,
        ListRow,    // index: counted from the first visible row
        Key,        // index: its character
        Shorthand,  // index: the item
        Control,    // index: the item
    };

    Part part = Part::None;
    int index = 0;
    int option = 0;  // The pill or button of a control that has them.

    bool operator==(const SettingsHit&) const = default;
};

struct ListShape {
    int rowCount = 0;
    int toolbarButtons = 0;
    bool summary = false;  // Lines of text above the list.
};

struct SettingsLayout {
    FrameLayout frame;
    std::vector<ItemLayout> items;
    ListLayout list;
    int toolbarButtons = 0;
    std::vector<KeyLayout> keys;

    SettingsHit hitTest(POINT point) const;
};

SettingsLayout layoutPage(const FrameLayout& frame, SettingsPage page, const SettingsItems& items,
                          std::optional<ListShape> list);
OptionListLayout layoutOptionList(const FrameLayout& frame, const RECT& box, int optionCount);

RECT sliderTrack(const RECT& control, Dpi dpi);
int sliderValueAt(const SettingsItem& slider, const RECT& control, Dpi dpi, int x);

// Centred on the work area.
RECT initialSettingsBounds(const RECT& workArea, Dpi dpi);

}  // namespace zavu
