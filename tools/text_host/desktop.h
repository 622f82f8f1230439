#pragma once

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

#include "base/file.h"

// The message loop, the windows and the mouse of the calling thread.
namespace zavu::host {

using Condition = std::function<bool()>;

// Dispatches one queued message of the range (0 to 0 is all); false when there is none.
bool dispatchNextMessage(UINT first = 0, UINT last = 0);
// Dispatches messages until none is left. Injected input is queued by the time SendInput returns,
// so afterwards it has been handled; only timers are still to come.
void settle();
// Dispatches messages until `condition` holds; false when it still does not after half a minute.
[[nodiscard]] bool waitUntil(const Condition& condition);
// Runs `action` from a timer once `condition` holds. This is the way into a modal loop (a popup
// menu, a dialog): set it up before the click that starts the loop, and let `action` queue the
// input that ends it. One at a time; `action` may set up the next.
void once(Condition condition, std::function<void()> action);

std::vector<HWND> visibleWindows();
// The visible top-level window of that class, or null. A popup menu's class is "#32768".
HWND findWindow(std::wstring_view className);
RECT windowRect(HWND window);

enum class Button { Left, Right };

// Points are in the client area of `window`. The queue functions return at once; the others when
// the input has been handled.
void queueMouseMove(HWND window, POINT point);
void queueClick(HWND window, POINT point, Button button = Button::Left);
void click(HWND window, POINT point, Button button = Button::Left);
// Two clicks of the left button, the second soon enough to make a double click.
void doubleClick(HWND window, POINT point);
void drag(HWND window, POINT from, SIZE distance);
// Positive notches turn the wheel away from the user.
void turnWheel(HWND window, POINT point, int notches);

// Saves the part of the screen that the thread's windows cover as a PNG file.
[[nodiscard]] bool saveScreenshot(const Path& file);

}  // namespace zavu::host
