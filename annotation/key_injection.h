#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>
#include <vector>

// Synthesized keyboard input. Each send is one call to the system, so no key of the user's can come
// between its events.
namespace zavu {

INPUT keyboardEvent(WORD virtualKey, WORD scanCode, DWORD flags);
void sendEvents(std::vector<INPUT> events);

struct KeyPresses {
    WORD virtualKey;
    int times = 1;
};

void sendKeyPresses(std::initializer_list<KeyPresses> presses);
// As from the keyboard itself, so that it is typed through the input method.
void sendScanCodePress(WORD virtualKey);
void sendUnicodeChars(std::wstring_view text);

}  // namespace zavu
