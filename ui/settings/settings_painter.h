#pragma once

#include "ui/settings/settings_editor.h"
#include "ui/settings/settings_style.h"

namespace zavu {

// The whole client area.
void paintSettings(const SettingsSurface& surface, const SettingsView& view, const Config& config,
                   bool maximized);

}  // namespace zavu
