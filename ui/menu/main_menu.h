#pragma once

#include <windows.h>

#include <optional>

#include "userdata/config.h"

namespace zavu {

enum class MenuCommand {
    Settings = 1000,
    Quanpin = 1001,
    Shuangpin = 1010,
    PinyinInput = 1040,
    AnnotateInline = 1051,
    AnnotateCharacters = 1052,
    AnnotateWords = 1053,
    Dictionaries = 1060,
    SoftKeyboard = 1061,
    TextBoard = 1062,
    StatusBar = 1063,
    Help = 1101,
};

// What the menu shows of its text service. The theme and the status bar's tick are g_config's.
struct MainMenuState {
    InputMode inputMode = InputMode::Quanpin;
    bool pinyinInput = false;
    std::optional<MenuCommand> annotation;  // The Annotate command that is in force.
    int pendingCleanup = 0;
};

// Modal: whatever the caller holds may be gone when it returns. Empty when cancelled.
std::optional<MenuCommand> showMainMenu(const MainMenuState& state, POINT screenPoint);

}  // namespace zavu
