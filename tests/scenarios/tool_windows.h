#pragma once

#include <functional>

#include "tests/scenarios/scenario.h"
#include "ui/menu/main_menu.h"
#include "ui/status_bar.h"

// Working the status bar and the menus with the mouse.
namespace zavu::host {

inline constexpr wchar_t kStatusBarClass[] = L"ZAVUStatusBar";
inline constexpr wchar_t kSoftKeyboardClass[] = L"ZAVUSoftKeyboard";
inline constexpr wchar_t kTextBoardClass[] = L"ZAVUTextBoard";
inline constexpr wchar_t kMenuClass[] = L"#32768";
inline constexpr wchar_t kMessageBoxClass[] = L"#32770";
// The control of a message box that holds its text.
inline constexpr int kMessageBoxText = 0xFFFF;

RECT clientRect(HWND window);
void clickStatusButton(StatusButton button);

// Runs `action` inside the modal loop of the next window of that class.
void onceShown(const wchar_t* className, std::function<void()> action);
// For an action inside a menu's loop. The items of a choice menu count from kFirstChoice.
inline constexpr UINT kFirstChoice = 1000;
void queueMenuClick(UINT id);
// Through the menu that a right click on the window opens.
void chooseFromMainMenu(MenuCommand command, const wchar_t* className = kStatusBarClass);

void expectFocusInDocument(Scenario& scenario);

}  // namespace zavu::host
