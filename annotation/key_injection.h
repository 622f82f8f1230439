#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>
#include <vector>

// Synthesized keyboard input. Each send is one call to the system, so no key of the user's can come
// between its events.
namespace zavu {

// Whose keystroke the key sink is looking at. Each injected event carries its sender's mark, which
// the thread reads back when the key is taken from its queue.
enum class KeyOrigin {
    User,
    Writer,  // The input method's own typing: annotation and text committed by keystrokes.
    Replay,  // A key of the user's that was held back during an output and is typed again.
};

INPUT keyboardEvent(WORD virtualKey, WORD scanCode, DWORD flags,
                    KeyOrigin origin = KeyOrigin::Writer);
void sendEvents(std::vector<INPUT> events);
// For the key that the thread is handling now.
KeyOrigin originOfCurrentKey();

struct KeyPresses {
    WORD virtualKey;
    int times = 1;
};

void sendKeyPresses(std::initializer_list<KeyPresses> presses);
// A key of the user's with the modifiers that were down when it was struck.
struct HeldKey {
    WORD virtualKey = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};
// As from the keyboard itself, so that it is typed through the input method, with its modifiers
// pressed before it and released after it.
void sendReplayedKey(const HeldKey& key);
void sendUnicodeChars(std::wstring_view text);

}  // namespace zavu
