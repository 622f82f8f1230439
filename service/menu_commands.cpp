#include "service/menu_commands.h"

#include <windows.h>

#include <shellapi.h>

#include "base/system.h"
#include "service/mode_toggles.h"
#include "service/settings_bridge.h"
#include "ui/menu/main_menu.h"

namespace zavu {
namespace {

std::optional<MenuCommand> commandOf(AnnotationMode mode) {
    switch (mode) {
        case AnnotationMode::Inline:
            return MenuCommand::AnnotateInline;
        case AnnotationMode::AboveCharacters:
            return MenuCommand::AnnotateCharacters;
        case AnnotationMode::AboveWord:
            return MenuCommand::AnnotateWords;
        case AnnotationMode::Off:
            break;
    }
    return std::nullopt;
}

void openHelp() {
    const Path library = modulePath();
    const Path page = library.parent_path() / L"help" / L"ZAVU_Help.html";
    if (!library.empty() && fileExists(page)) {
        ShellExecuteW(nullptr, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return;
    }
    const std::wstring message =
        library.empty() ? L"未找到帮助文件。" : L"未找到帮助文件：\n" + page.wstring();
    MessageBoxW(nullptr, message.c_str(), L"ZAVU 帮助", MB_ICONINFORMATION);
}

void openSettingsFor(ZAVUTip& tip, SettingsPage page) {
    setActiveTip(tip);
    openSettings(nullptr, page);
}

void togglePinyinInput(ZAVUTip& tip) {
    if (!tip.state.modes.pinyinPersist) exitAuxMode(tip);
    togglePinyinPersist(tip);
}

void handleMenuCommand(ZAVUTip& tip, MenuCommand command) {
    switch (command) {
        case MenuCommand::Settings:
            return openSettingsFor(tip, SettingsPage::General);
        case MenuCommand::Dictionaries:
            return openSettingsFor(tip, SettingsPage::UserWords);
        case MenuCommand::Quanpin:
            return setInputMode(tip, InputMode::Quanpin);
        case MenuCommand::Shuangpin:
            return setInputMode(tip, InputMode::Shuangpin);
        case MenuCommand::PinyinInput:
            return togglePinyinInput(tip);
        case MenuCommand::AnnotateInline:
            return setAnnotationMode(tip, AnnotationMode::Inline);
        case MenuCommand::AnnotateCharacters:
            return setAnnotationMode(tip, AnnotationMode::AboveCharacters);
        case MenuCommand::AnnotateWords:
            return setAnnotationMode(tip, AnnotationMode::AboveWord);
        case MenuCommand::SoftKeyboard:
            return toggleSoftKeyboard(tip);
        case MenuCommand::TextBoard:
            return toggleTextBoard(tip);
        case MenuCommand::StatusBar:
            return toggleStatusBar(tip);
        case MenuCommand::Help:
            return openHelp();
    }
}

}  // namespace

void runMainMenu(ZAVUTip& tip, POINT screenPoint) {
    const Modes& modes = tip.state.modes;
    const MainMenuState shown = {modes.inputMode, modes.pinyinPersist, commandOf(modes.zhuyin),
                                 tip.upkeep.cleanupFlag()};
    const std::optional<MenuCommand> command = showMainMenu(shown, screenPoint);
    // The user may have switched to another input method while the menu was open.
    if (command && tip.activated) handleMenuCommand(tip, *command);
}

void onStatusButton(ZAVUTip& tip, StatusButton button) {
    switch (button) {
        case StatusButton::ChineseEnglish:
            return toggleChineseEnglish(tip);
        case StatusButton::Punctuation:
            return toggleChinesePunct(tip);
        case StatusButton::Width:
            return toggleFullWidth(tip);
        case StatusButton::TextBoard:
            return toggleTextBoard(tip);
        case StatusButton::InputMode:
            return toggleInputMode(tip);
    }
}

}  // namespace zavu
