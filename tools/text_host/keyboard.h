#pragma once

#include <windows.h>

#include <string_view>

#include "tools/text_host/key_notation.h"

// A simulated typist. The keys are real input: they go through the system's queue, change the
// key state and reach whichever window has the focus.
namespace zavu::host {

// The extra information that tells the typist's keys from those that the input method injects.
inline constexpr LPARAM kTypistMark = 0x54595045;

// Returns when the gesture and all that it set off have been handled.
void perform(const Gesture& gesture);

// Only queues the keys, for a typist who is ahead of the application or for a modal loop to read.
// GetAsyncKeyState runs ahead with them, so the input method may misread a chord. No clicks.
void queueKeys(std::string_view notation);

}  // namespace zavu::host
