#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

// Synthesized keyboard input. Each send is one call to the system, but another thread's keys may
// still come between its events.
namespace zavu {

// Whose keystroke the key sink is looking at.
enum class KeyOrigin {
    User,
    Writer,  // The input method's own typing: annotation and text committed by keystrokes.
    Replay,  // A key of the user's that was held back during an output and is typed again.
};

// Each injected event carries its sender's mark as well, for other programs that look at input.
INPUT keyboardEvent(WORD virtualKey, WORD scanCode, DWORD flags,
                    KeyOrigin origin = KeyOrigin::Writer);
// Every event that is not the user's is remembered until the key sink sees it come back.
void sendEvents(std::vector<INPUT> events);

// While one lives, the thread takes the keys that are in its queue before each send of keys that
// come back: those of the user's are then never between them, where one that equals a key awaited
// would be taken for it. Not for text that is committed, which the user's next keys must follow.
class KeysInTurn {
public:
    KeysInTurn();
    KeysInTurn(const KeysInTurn&) = delete;
    KeysInTurn& operator=(const KeysInTurn&) = delete;
    ~KeysInTurn();
};

// One key event as the framework hands it to the key sink.
struct KeyStroke {
    UINT virtualKey = 0;
    bool released = false;
    LPARAM flags = 0;  // Repeat count, scan code and flags, as the key's message has them.

    bool operator==(const KeyStroke&) const = default;
};

// Tells the input method's own key events from the user's. Those that this thread has injected come
// back to it in the order sent, with the user's keys between them, so the oldest one that is still
// awaited tells whether a key is one of them. The message's extra information would not do: a
// framework that hands keys over from a keyboard hook, or on the IMM path, reads it before the
// thread has set it for that key. The framework asks about a key, maybe more than once, and then
// hands it over: each event is claimed once, and every call about it gets the same answer. It may
// never hand a key over, nor show its release, so two presses of a key may come one after the
// other with equal strokes: the key's toggle, which each press turns, tells them apart.
class KeyOriginReader {
public:
    KeyOrigin test(const KeyStroke& stroke);
    KeyOrigin handle(const KeyStroke& stroke);

private:
    // Takes the event from those awaited, and notes a modifier of the user's for the key state that
    // an output hides (ModifiersHidden).
    KeyOrigin claim(const KeyStroke& stroke);

    struct Tested {
        KeyStroke stroke;
        bool toggled;
        KeyOrigin origin;

        bool isOf(const KeyStroke& other) const;
    };
    std::optional<Tested> m_tested;
};

// While one lives, the host takes the keys that the input method sends as if no modifier were
// down (Shift, Ctrl, Alt or a Windows key), and the user's own stay as the user holds them. No
// modifier is let go and pressed again: another thread's key could come between the events of one
// send, and a release of the user's between them would leave the modifier down for good. Instead
// the thread's key state shows none while each key is sent and as it comes back, and at the end it
// shows again what the user's own events left, each of which is noted as it comes.
class ModifiersHidden {
public:
    ModifiersHidden();
    ModifiersHidden(const ModifiersHidden&) = delete;
    ModifiersHidden& operator=(const ModifiersHidden&) = delete;
    ~ModifiersHidden();
};

// For the key of the input method's own that the host is about to take.
void hideModifiersFromHost();

struct HeldModifiers {
    bool leftShift = false;
    bool rightShift = false;
    bool ctrl = false;
    bool alt = false;
    bool win = false;  // Either Windows key.

    bool shift() const { return leftShift || rightShift; }
    bool operator==(const HeldModifiers&) const = default;
};
// What the user holds while the key state hides it; nothing while it does not.
std::optional<HeldModifiers> usersHiddenModifiers();
// A key message that the thread has taken, whether or not the key sink has seen it: a framework
// may show the input method no releases.
void noteKeyMessage(const MSG& message);
// The system makes a key struck while Alt is down a system key, as it sends it on: the host would
// take a key of the input method's own for a shortcut or a menu's key. Such a key that the thread
// has taken is turned back into the key alone before the host sees it.
void asKeyAlone(MSG& message);

// The side of a modifier from its event: the right Shift by its scan code, the right Ctrl and the
// right Alt by their extended flag. The key state would not do: a framework that hands keys over
// from a keyboard hook asks before the key being pressed is in it.
std::optional<WORD> sidedModifier(UINT virtualKey, LPARAM flags);

// The Shift and Ctrl keys that are down, each by its side: pressing the left Shift again for a
// right one would leave it down for good. As of the keys that the thread has taken: the system may
// answer for the keyboard itself from a copy that is well behind it.
std::vector<WORD> modifiersDown();
void appendModifierStrokes(std::vector<INPUT>& events, const std::vector<WORD>& modifiers,
                           DWORD flags);

struct KeyPresses {
    WORD virtualKey;
    int times = 1;
};

// The keys of these act as if pressed alone, whatever modifier the user holds meanwhile.
void sendKeyPresses(std::initializer_list<KeyPresses> presses);
// A key of the user's with the modifiers that were down when it was struck.
struct HeldKey {
    WORD virtualKey = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool win = false;
};
// As from the keyboard itself, so that it is typed through the input method, with its modifiers
// pressed before it and released after it.
void sendReplayedKey(const HeldKey& key);
void sendUnicodeChars(std::wstring_view text);

}  // namespace zavu
