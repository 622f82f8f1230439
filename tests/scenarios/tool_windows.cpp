#include "tests/scenarios/tool_windows.h"

#include <gtest/gtest.h>

#include "ui/toolkit/screen.h"

namespace zavu::host {

RECT clientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

void clickStatusButton(StatusButton button) {
    const HWND bar = findWindow(kStatusBarClass);
    ASSERT_TRUE(bar);
    click(bar, centreOf(StatusBar::buttonRect(button, clientRect(bar), getWindowDpi(bar))));
}

void onceShown(const wchar_t* className, std::function<void()> action) {
    once([className] { return findWindow(className) != nullptr; }, std::move(action));
}

void queueMenuClick(UINT id) {
    const HWND window = findWindow(kMenuClass);
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        RECT item{};
        if (GetMenuItemID(menu, position) == id &&
            GetMenuItemRect(nullptr, menu, position, &item)) {
            return queueClick(GetDesktopWindow(), centreOf(item));
        }
    }
    ADD_FAILURE() << "no menu item " << id;
    EndMenu();
}

void chooseFromMainMenu(MenuCommand command, const wchar_t* className) {
    const HWND window = findWindow(className);
    ASSERT_TRUE(window);
    onceShown(kMenuClass, [command] { queueMenuClick(static_cast<UINT>(command)); });
    click(window, {10, 10}, Button::Right);
}

void expectFocusInDocument(Scenario& scenario) {
    EXPECT_EQ(GetForegroundWindow(), scenario.host().editor().frame());
    EXPECT_EQ(GetFocus(), scenario.host().editor().control());
}

}  // namespace zavu::host
