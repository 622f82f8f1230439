#pragma once

#include <windows.h>

#include "ui/settings/settings_bridge.h"
#include "ui/settings/settings_page.h"
#include "userdata/config.h"

namespace zavu {

// Opens the process's one settings window, which edits `config` in place and saves every change at
// once; `config` and `bridge` must last as long as the module. A window that is already open only
// turns to the page and comes forward. False when the window cannot be created.
bool showSettingsWindow(HWND owner, Config& config, SettingsBridge& bridge, SettingsPage page);

}  // namespace zavu
