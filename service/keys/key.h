#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "annotation/key_injection.h"

namespace zavu {

class ZAVUTip;

// The modifiers as they stood when the key being handled was struck. The keyboard's present state
// would not do: in a busy application the typist is several keys ahead.
inline bool isKeyDown(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

struct Key {
    UINT vk = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool win = false;         // Either Windows key.
    bool otherShift = false;  // For a Shift key: the Shift key of the other side is down.
    KeyOrigin origin = KeyOrigin::User;
    LPARAM flags = 0;  // Repeat count, scan code and flags, as the key's message has them.

    static Key now(UINT vk, LPARAM flags = 0) {
        Key key{.vk = vk,
                .shift = isKeyDown(VK_SHIFT),
                .ctrl = isKeyDown(VK_CONTROL),
                .alt = isKeyDown(VK_MENU),
                .win = isKeyDown(VK_LWIN) || isKeyDown(VK_RWIN),
                .flags = flags};
        if (const auto other = key.otherShiftKey()) key.otherShift = isKeyDown(*other);
        return key;
    }
    // The modifiers that the user holds, for the key state that does not show them.
    void takeModifiers(const HeldModifiers& held);

    bool isLetter() const { return vk >= 'A' && vk <= 'Z'; }
    bool isDigit() const { return vk >= '0' && vk <= '9'; }
    bool isShiftKey() const { return vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT; }
    bool isCtrlKey() const { return vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL; }
    bool isModifier() const { return isShiftKey() || isCtrlKey(); }
    // Alt and the Windows keys, which act with the key that they are held with.
    bool isChordModifier() const {
        return vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU || vk == VK_LWIN || vk == VK_RWIN;
    }
    // A key held down long enough that the keyboard strikes it again.
    bool isRepeat() const { return (flags & (KF_REPEAT << 16)) != 0; }
    std::optional<WORD> otherShiftKey() const;
    KeyStroke stroke(bool released) const { return {vk, released, flags}; }
    // The input method's own, which acts for nobody: the user's keys and those typed again do.
    bool isWriters() const { return origin == KeyOrigin::Writer; }

    // What a letter, digit or punctuation key types without Shift; NUL for any other key.
    char character() const;
    bool isPunctuation() const { return !isLetter() && !isDigit() && character() != '\0'; }
    // The item that a digit picks: 1 the first, 0 the tenth.
    int digitIndex() const { return vk == '0' ? 9 : static_cast<int>(vk - '1'); }
};

enum class KeyResult {
    Next,  // Not this stage's business.
    Eat,
    Pass,
    PassShortcut,  // A Ctrl+letter, which the framework is told of by S_FALSE.
};

constexpr KeyResult eatOrNext(bool eat) {
    return eat ? KeyResult::Eat : KeyResult::Next;
}

using KeyStage = KeyResult (*)(ZAVUTip& tip, const Key& key);

// The answer of the first stage that has one.
KeyResult runStages(std::span<const KeyStage> stages, ZAVUTip& tip, const Key& key);

}  // namespace zavu
