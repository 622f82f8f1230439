#pragma once

#include "service/zavu_tip.h"
#include "userdata/config_file.h"

// Between config.json, which every application shares, and one text service object.
namespace zavu {

// Makes the settings those of the process, and of this object's modes and windows.
void applyConfig(ZAVUTip& tip, const Config& config);
// Reads the file, writes it back in full and applies it.
void reloadConfig(ZAVUTip& tip);
// Applies the file when it has changed, looking at most once a second.
void pollConfig(ZAVUTip& tip);
// Makes a change to the newest settings, saves them and applies them.
void changeConfig(ZAVUTip& tip, const ConfigChange& change);

void updateStatusBarVisibility(ZAVUTip& tip);

}  // namespace zavu
