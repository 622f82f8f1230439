/*
 * Translates the labels a user reads into the rectangles to click, going by the same items and
 * layout that the editor shows.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ui/settings/settings_layout.h"

namespace zavu {

template <typename Range, typename Projection = std::identity>
int positionOf(const Range& range, std::string_view text, Projection projection = {}) {
    const auto found = std::ranges::find(range, text, projection);
    // Throwing names the label that was not found, where a wrong index would click on something
    // else.
    if (found == std::end(range)) throw std::invalid_argument("no " + std::string(text));
    return static_cast<int>(found - std::begin(range));
}

// What to click, one after the other, to flip an item's switch or to pick one of its options.
inline std::vector<RECT> targetsOf(const SettingsItems& items, const SettingsLayout& layout,
                                   std::string_view label, std::string_view option) {
    const int index = positionOf(items, label, &SettingsItem::label);
    const SettingsItem& item = items[index];
    // Items and their places are matched by index, so both arguments must come from the same view.
    const ItemLayout& place = layout.items[index];
    if (option.empty()) return {item.shorthand ? place.shorthand : place.control};

    const int chosen = positionOf(item.options, option, &SettingsOption::text);
    // Options that are always visible need one click. A dropdown needs two, and the list's rows
    // are worked out before it is open; at() throws for an option that has no row.
    if (item.kind != ItemKind::Dropdown) return {place.options[chosen]};
    return {place.control,
            layoutOptionList(layout.frame, place.control, item.optionCount()).rows.at(chosen)};
}

inline RECT targetOfKey(const SettingsLayout& layout, char key) {
    // The key has to be on the current layout, as the search result is used unchecked.
    return std::ranges::find(layout.keys, key, &KeyLayout::key)->area;
}

}  // namespace zavu
