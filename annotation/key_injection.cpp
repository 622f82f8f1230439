#include "annotation/key_injection.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>

#include "annotation/message_pump.h"

namespace zavu {
namespace {

constexpr ULONG_PTR kWriterMark = 0x5A415657;
constexpr ULONG_PTR kReplayMark = 0x5A415652;

// An event that has not come back by then went to another window, or to a framework that does not
// show it to the input method.
constexpr DWORD kLongestEchoMs = 1000;
// A host that leaves keys in its queue is not waited for long.
constexpr DWORD kLongestTurnMs = 200;

// Let go and pressed again around the input method's keys outside an output. Alt is not: its
// release alone would open the application's menu.
constexpr WORD kShiftAndCtrl[] = {VK_LCONTROL, VK_RCONTROL, VK_LSHIFT, VK_RSHIFT};
// Hidden from the host during an output.
constexpr WORD kSidedModifiers[] = {VK_LCONTROL, VK_RCONTROL, VK_LSHIFT, VK_RSHIFT,
                                    VK_LMENU,    VK_RMENU,    VK_LWIN,   VK_RWIN};
constexpr BYTE kKeyDownBit = 0x80;
constexpr LPARAM kRightShiftScanCode = 0x36;
constexpr LPARAM kExtendedKeyFlag = KF_EXTENDED << 16;
constexpr LPARAM kAltDownFlag = KF_ALTDOWN << 16;

ULONG_PTR markOf(KeyOrigin origin) {
    switch (origin) {
        case KeyOrigin::Writer:
            return kWriterMark;
        case KeyOrigin::Replay:
            return kReplayMark;
        case KeyOrigin::User:
            break;
    }
    return 0;
}

KeyOrigin originOfMark(ULONG_PTR mark) {
    switch (mark) {
        case kWriterMark:
            return KeyOrigin::Writer;
        case kReplayMark:
            return KeyOrigin::Replay;
        default:
            return KeyOrigin::User;
    }
}

// Messages name a modifier without its side.
UINT withoutSide(UINT virtualKey) {
    switch (virtualKey) {
        case VK_LSHIFT:
        case VK_RSHIFT:
            return VK_SHIFT;
        case VK_LCONTROL:
        case VK_RCONTROL:
            return VK_CONTROL;
        case VK_LMENU:
        case VK_RMENU:
            return VK_MENU;
        default:
            return virtualKey;
    }
}

// The user's modifiers while the key state hides them.
struct UsersModifiers {
    int scopes = 0;
    std::array<bool, std::size(kSidedModifiers)> down{};  // In the order of kSidedModifiers.

    static std::size_t indexOf(WORD key) {
        return static_cast<std::size_t>(std::ranges::find(kSidedModifiers, key) -
                                        std::begin(kSidedModifiers));
    }
    bool isDown(WORD key) const { return down[indexOf(key)]; }
    HeldModifiers held() const {
        return {.leftShift = isDown(VK_LSHIFT),
                .rightShift = isDown(VK_RSHIFT),
                .ctrl = isDown(VK_LCONTROL) || isDown(VK_RCONTROL),
                .alt = isDown(VK_LMENU) || isDown(VK_RMENU),
                .win = isDown(VK_LWIN) || isDown(VK_RWIN)};
    }
};

UsersModifiers& usersModifiers() {
    static UsersModifiers modifiers;
    return modifiers;
}

struct SentEvent {
    UINT virtualKey;
    bool released;
    KeyOrigin origin;
    DWORD sentAt;
};

struct TypedUnit {
    wchar_t unit;
    DWORD sentAt;
};

// What the input method has sent and the thread has not yet taken, oldest first. Only the thread of
// the framework sends keys and handles them.
struct InFlight {
    std::deque<SentEvent> events;  // Those that the key sink awaits.
    // The characters that the writer has typed during an output. Those that come later are not
    // the writer's pump's to take, nor are those of text committed by keystrokes.
    std::deque<TypedUnit> units;

    static InFlight& current() {
        static InFlight sent;
        return sent;
    }
    template <typename Sent>
    static std::deque<Sent>& withoutLost(std::deque<Sent>& sent) {
        const DWORD now = GetTickCount();
        while (!sent.empty() && now - sent.front().sentAt > kLongestEchoMs) sent.pop_front();
        return sent;
    }
};

// Typed characters pass the key sink whoever sent them, and a framework that hands keys over from
// a keyboard hook may never show them, so they are not awaited.
bool isAwaited(const INPUT& event) {
    return event.type == INPUT_KEYBOARD && originOfMark(event.ki.dwExtraInfo) != KeyOrigin::User &&
           !(event.ki.dwFlags & KEYEVENTF_UNICODE);
}

bool isWritersCharacter(const KEYBDINPUT& key) {
    return (key.dwFlags & KEYEVENTF_UNICODE) && !(key.dwFlags & KEYEVENTF_KEYUP) &&
           originOfMark(key.dwExtraInfo) == KeyOrigin::Writer;
}

void rememberSent(const INPUT* events, UINT count) {
    const DWORD now = GetTickCount();
    for (const INPUT& event : std::span(events, count)) {
        const KEYBDINPUT& key = event.ki;
        if (usersModifiers().scopes > 0 && event.type == INPUT_KEYBOARD &&
            isWritersCharacter(key)) {
            InFlight::current().units.push_back({static_cast<wchar_t>(key.wScan), now});
        }
        if (!isAwaited(event)) continue;
        InFlight::current().events.push_back({withoutSide(key.wVk),
                                              (key.dwFlags & KEYEVENTF_KEYUP) != 0,
                                              originOfMark(key.dwExtraInfo), now});
    }
}

// A typed character comes in the place of the scan code and the flags of any other key, and the
// system may add the flag of Alt to it when the user holds Alt: a character of the writer's would
// arrive as another. The writer knows what it typed.
void restoreTypedUnit(MSG& message) {
    constexpr auto kAltBit = static_cast<wchar_t>(KF_ALTDOWN);
    std::deque<TypedUnit>& units = InFlight::withoutLost(InFlight::current().units);
    const auto carried = static_cast<wchar_t>(HIWORD(message.lParam));
    const auto typed = std::ranges::find_if(units, [carried](const TypedUnit& sent) {
        return (sent.unit | kAltBit) == (carried | kAltBit);
    });
    if (typed == units.end()) return;
    message.lParam = MAKELPARAM(LOWORD(message.lParam), typed->unit);
    units.erase(units.begin(), std::next(typed));
}

void showInKeyState(const UsersModifiers& modifiers) {
    BYTE state[256];
    if (!GetKeyboardState(state)) return;
    const auto show = [&state](WORD key, bool down) {
        state[key] = down ? state[key] | kKeyDownBit : state[key] & ~kKeyDownBit;
    };
    for (const WORD key : kSidedModifiers) show(key, modifiers.isDown(key));
    const HeldModifiers held = modifiers.held();
    show(VK_SHIFT, held.shift());
    show(VK_CONTROL, held.ctrl);
    show(VK_MENU, held.alt);
    SetKeyboardState(state);
}

void noteModifier(UINT virtualKey, LPARAM flags, bool released) {
    UsersModifiers& modifiers = usersModifiers();
    const auto side = sidedModifier(virtualKey, flags);
    if (modifiers.scopes > 0 && side) modifiers.down[UsersModifiers::indexOf(*side)] = !released;
}

int g_keysInTurn = 0;

bool keysAreQueued() {
    return (HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) != 0;
}

// Before anything that is read for the send: the keys taken may change it.
void takeKeysAhead(const std::vector<INPUT>& events) {
    if (g_keysInTurn == 0 || !keysAreQueued() || std::ranges::none_of(events, isAwaited)) return;
    pumpUntil(Pace::Eager, kLongestTurnMs, [](const PumpRound&) { return !keysAreQueued(); });
}

void sendNow(std::vector<INPUT> events) {
    if (events.empty()) return;
    const UINT sent = SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
    rememberSent(events.data(), sent);
}

// The host sees each key alone. Where the key state cannot hide the user's Shift and Ctrl, they are
// let go before the keys and pressed again after them.
void sendAlone(std::vector<INPUT> events) {
    takeKeysAhead(events);
    if (usersModifiers().scopes > 0) {
        hideModifiersFromHost();
        return sendNow(std::move(events));
    }
    const std::vector<WORD> held = modifiersDown();
    if (held.empty()) return sendNow(std::move(events));
    std::vector<INPUT> alone;
    appendModifierStrokes(alone, held, KEYEVENTF_KEYUP);
    alone.insert(alone.end(), events.begin(), events.end());
    appendModifierStrokes(alone, held, 0);
    sendNow(std::move(alone));
}

// The system may drop the release of a key that is not down, such as a second release of Down:
// releases that were passed over count as lost once a later event of the writer's comes.
KeyOrigin claimKeyEvent(UINT virtualKey, bool released) {
    if (virtualKey == VK_PACKET) return KeyOrigin::User;
    std::deque<SentEvent>& awaited = InFlight::withoutLost(InFlight::current().events);
    const auto matches = [key = withoutSide(virtualKey), released](const SentEvent& event) {
        return event.virtualKey == key && event.released == released;
    };
    // Up to the first press that is still awaited, and with it.
    auto searched = std::ranges::find_if_not(awaited, &SentEvent::released);
    if (searched != awaited.end()) ++searched;
    const auto match = std::find_if(awaited.begin(), searched, matches);
    if (match == searched) return KeyOrigin::User;
    const KeyOrigin origin = match->origin;
    awaited.erase(awaited.begin(), std::next(match));
    return origin;
}

// Every press turns it, whichever key it is.
bool isToggled(UINT virtualKey) {
    return (GetKeyState(static_cast<int>(virtualKey)) & 1) != 0;
}

// Without the flag these would be the numeric keypad's keys, or the left-hand modifiers.
bool isExtendedKey(WORD virtualKey) {
    constexpr WORD kOthers[] = {VK_INSERT, VK_DELETE, VK_DIVIDE, VK_RSHIFT, VK_RCONTROL,
                                VK_RMENU,  VK_LWIN,   VK_RWIN,   VK_APPS};
    return (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) ||
           std::ranges::find(kOthers, virtualKey) != std::end(kOthers);
}

INPUT replayEvent(WORD virtualKey, DWORD flags) {
    const auto scanCode = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    const DWORD extended = isExtendedKey(virtualKey) ? KEYEVENTF_EXTENDEDKEY : 0;
    return keyboardEvent(virtualKey, scanCode, flags | extended, KeyOrigin::Replay);
}

void appendPress(std::vector<INPUT>& events, WORD virtualKey, WORD scanCode, DWORD flags) {
    events.push_back(keyboardEvent(virtualKey, scanCode, flags));
    events.push_back(keyboardEvent(virtualKey, scanCode, flags | KEYEVENTF_KEYUP));
}

}  // namespace

INPUT keyboardEvent(WORD virtualKey, WORD scanCode, DWORD flags, KeyOrigin origin) {
    INPUT event{.type = INPUT_KEYBOARD};
    event.ki = {
        .wVk = virtualKey, .wScan = scanCode, .dwFlags = flags, .dwExtraInfo = markOf(origin)};
    return event;
}

void sendEvents(std::vector<INPUT> events) {
    takeKeysAhead(events);
    sendNow(std::move(events));
}

KeysInTurn::KeysInTurn() {
    ++g_keysInTurn;
}

KeysInTurn::~KeysInTurn() {
    --g_keysInTurn;
}

ModifiersHidden::ModifiersHidden() {
    UsersModifiers& modifiers = usersModifiers();
    if (modifiers.scopes++ > 0) return;
    for (const WORD key : kSidedModifiers) {
        modifiers.down[UsersModifiers::indexOf(key)] = GetKeyState(key) < 0;
    }
}

ModifiersHidden::~ModifiersHidden() {
    UsersModifiers& modifiers = usersModifiers();
    if (--modifiers.scopes > 0) return;
    showInKeyState(modifiers);
    InFlight::current().units.clear();
}

void hideModifiersFromHost() {
    if (usersModifiers().scopes > 0) showInKeyState({});
}

std::optional<HeldModifiers> usersHiddenModifiers() {
    const UsersModifiers& modifiers = usersModifiers();
    if (modifiers.scopes == 0) return std::nullopt;
    return modifiers.held();
}

void noteKeyMessage(const MSG& message) {
    const UINT kind = message.message;
    const bool released = kind == WM_KEYUP || kind == WM_SYSKEYUP;
    if (!released && kind != WM_KEYDOWN && kind != WM_SYSKEYDOWN) return;
    if (originOfMark(static_cast<ULONG_PTR>(GetMessageExtraInfo())) == KeyOrigin::Writer) return;
    noteModifier(static_cast<UINT>(message.wParam), message.lParam, released);
}

void asKeyAlone(MSG& message) {
    UINT& kind = message.message;
    if (kind != WM_KEYDOWN && kind != WM_KEYUP && kind != WM_SYSKEYDOWN && kind != WM_SYSKEYUP) {
        return;
    }
    if (originOfMark(static_cast<ULONG_PTR>(GetMessageExtraInfo())) != KeyOrigin::Writer) return;
    if (kind == WM_SYSKEYDOWN) kind = WM_KEYDOWN;
    if (kind == WM_SYSKEYUP) kind = WM_KEYUP;
    if (message.wParam != VK_PACKET) {
        message.lParam &= ~kAltDownFlag;
    } else if (kind == WM_KEYDOWN) {
        restoreTypedUnit(message);
    }
}

std::optional<WORD> sidedModifier(UINT virtualKey, LPARAM flags) {
    switch (virtualKey) {
        case VK_SHIFT:
            return ((flags >> 16) & 0xFF) == kRightShiftScanCode ? VK_RSHIFT : VK_LSHIFT;
        case VK_CONTROL:
            return (flags & kExtendedKeyFlag) ? VK_RCONTROL : VK_LCONTROL;
        case VK_MENU:
            return (flags & kExtendedKeyFlag) ? VK_RMENU : VK_LMENU;
        default:
            break;
    }
    if (std::ranges::find(kSidedModifiers, virtualKey) == std::end(kSidedModifiers)) {
        return std::nullopt;
    }
    return static_cast<WORD>(virtualKey);
}

KeyOrigin KeyOriginReader::test(const KeyStroke& stroke) {
    if (m_tested && m_tested->isOf(stroke)) return m_tested->origin;
    const KeyOrigin origin = claim(stroke);
    m_tested = Tested{stroke, isToggled(stroke.virtualKey), origin};
    return origin;
}

KeyOrigin KeyOriginReader::handle(const KeyStroke& stroke) {
    const auto tested = std::exchange(m_tested, std::nullopt);
    if (tested && tested->isOf(stroke)) return tested->origin;
    return claim(stroke);
}

KeyOrigin KeyOriginReader::claim(const KeyStroke& stroke) {
    const KeyOrigin origin = claimKeyEvent(stroke.virtualKey, stroke.released);
    if (origin != KeyOrigin::Writer) noteModifier(stroke.virtualKey, stroke.flags, stroke.released);
    return origin;
}

// As long as the thread has not taken another event of the key, the key stands as it did.
bool KeyOriginReader::Tested::isOf(const KeyStroke& other) const {
    return stroke == other && toggled == isToggled(other.virtualKey);
}

std::vector<WORD> modifiersDown() {
    std::vector<WORD> held;
    for (const WORD key : kShiftAndCtrl) {
        if (GetKeyState(key) < 0) held.push_back(key);
    }
    return held;
}

void appendModifierStrokes(std::vector<INPUT>& events, const std::vector<WORD>& modifiers,
                           DWORD flags) {
    for (const WORD key : modifiers) {
        const bool rightSide = key == VK_RCONTROL || key == VK_RSHIFT;
        events.push_back(keyboardEvent(key, 0, flags | (rightSide ? KEYEVENTF_EXTENDEDKEY : 0)));
    }
}

void sendKeyPresses(std::initializer_list<KeyPresses> presses) {
    std::vector<INPUT> events;
    for (const auto& [virtualKey, times] : presses) {
        for (int i = 0; i < times; ++i) appendPress(events, virtualKey, 0, 0);
    }
    sendAlone(std::move(events));
}

void sendReplayedKey(const HeldKey& key) {
    std::vector<WORD> modifiers;
    if (key.shift) modifiers.push_back(VK_LSHIFT);
    if (key.ctrl) modifiers.push_back(VK_LCONTROL);
    if (key.alt) modifiers.push_back(VK_LMENU);
    if (key.win) modifiers.push_back(VK_LWIN);
    std::vector<INPUT> events;
    for (const WORD modifier : modifiers) events.push_back(replayEvent(modifier, 0));
    events.push_back(replayEvent(key.virtualKey, 0));
    events.push_back(replayEvent(key.virtualKey, KEYEVENTF_KEYUP));
    for (const WORD modifier : modifiers | std::views::reverse) {
        events.push_back(replayEvent(modifier, KEYEVENTF_KEYUP));
    }
    sendAlone(std::move(events));
}

void sendUnicodeChars(std::wstring_view text) {
    std::vector<INPUT> events;
    for (const wchar_t unit : text) appendPress(events, 0, unit, KEYEVENTF_UNICODE);
    sendAlone(std::move(events));
}

}  // namespace zavu
