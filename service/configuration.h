#pragma once

#include "service/zavu_tip.h"

// Between config.json, which every application shares, and one text service object.
namespace zavu {

// Makes the settings those of the process, and of this object's modes and windows.
void applyConfig(ZAVUTip& tip, const Config& config);
// Reads the file, writes it back in full and applies it.
void reloadConfig(ZAVUTip& tip);
// Applies the file when it has changed, looking at most once a second.
void pollConfig(ZAVUTip& tip);
// Makes a change to the newest settings, saves them and applies them. A change that cannot be saved
// yet, because another application holds the file, is applied and saved with the next one.
void changeConfig(ZAVUTip& tip, const ConfigChange& change);
// For an object that stops: a last attempt for what could not be saved yet.
void saveWaitingConfig(ZAVUTip& tip);

void updateStatusBarVisibility(ZAVUTip& tip);

}  // namespace zavu
