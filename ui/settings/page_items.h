#pragma once

#include <string_view>

#include "ui/settings/settings_item.h"
#include "ui/settings/settings_page.h"
#include "userdata/config.h"

namespace zavu {

struct PageHeading {
    std::string_view name;
    std::string_view subtitle;
};

PageHeading pageHeading(SettingsPage page);

// The controls of a page, top to bottom. They refer to `config`, and which ones there are depends
// on it. `shownAuxDict` is a position in kEditableAuxDicts.
SettingsItems pageItems(SettingsPage page, Config& config, IntSetting shownAuxDict);

}  // namespace zavu
