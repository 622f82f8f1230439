#pragma once

#include <windows.h>

#include "ui/settings/settings_page.h"

// The settings window belongs to the process and outlives text service objects. It reaches those of
// its own thread; the others notice its changes through the files.
namespace zavu {

class ZAVUTip;

// An object is listed for as long as it lives.
void listTip(ZAVUTip& tip);
void unlistTip(ZAVUTip& tip);
// The object whose user-created words the window shows.
void setActiveTip(ZAVUTip& tip);

void openSettings(HWND owner, SettingsPage page);

}  // namespace zavu
