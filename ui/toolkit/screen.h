#pragma once

#include "ui/toolkit/geometry.h"

namespace zavu {

// The screen's value for a null window.
Dpi getWindowDpi(HWND window);

RECT primaryWorkArea();
// Of the nearest monitor; the primary one's when no monitor answers.
RECT workAreaNear(POINT point);
RECT workAreaNear(HWND window);
// The rectangle around all monitors.
RECT virtualScreen();

POINT cursorPosition();

}  // namespace zavu
