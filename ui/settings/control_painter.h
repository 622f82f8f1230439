#pragma once

#include "ui/settings/settings_layout.h"
#include "ui/settings/settings_style.h"
#include "ui/settings/shuangpin_keys.h"

namespace zavu {

// `hover` is set while the mouse is over the control, to the pill or button under it or else to 0.
void paintItem(const SettingsSurface& surface, const SettingsItem& item, const ItemLayout& layout,
               std::optional<int> hover);
void paintOptionList(const SettingsSurface& surface, const SettingsItem& dropdown,
                     const OptionListLayout& layout);
void paintButton(const SettingsSurface& surface, const RECT& rect, std::string_view text,
                 bool hover, bool selected = false);
void paintKey(const SettingsSurface& surface, const RECT& rect, const KeyLegend& legend);

}  // namespace zavu
