#include "annotation/key_injection.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

namespace zavu {
namespace {

constexpr ULONG_PTR kWriterMark = 0x5A415657;
constexpr ULONG_PTR kReplayMark = 0x5A415652;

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

KeyOrigin originOfCurrentKey() {
    switch (static_cast<ULONG_PTR>(GetMessageExtraInfo())) {
        case kWriterMark:
            return KeyOrigin::Writer;
        case kReplayMark:
            return KeyOrigin::Replay;
        default:
            return KeyOrigin::User;
    }
}

void sendEvents(std::vector<INPUT> events) {
    if (!events.empty()) SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
}

void sendKeyPresses(std::initializer_list<KeyPresses> presses) {
    std::vector<INPUT> events;
    for (const auto& [virtualKey, times] : presses) {
        for (int i = 0; i < times; ++i) appendPress(events, virtualKey, 0, 0);
    }
    sendEvents(std::move(events));
}

void sendReplayedKey(const HeldKey& key) {
    std::vector<WORD> modifiers;
    if (key.shift) modifiers.push_back(VK_LSHIFT);
    if (key.ctrl) modifiers.push_back(VK_LCONTROL);
    if (key.alt) modifiers.push_back(VK_LMENU);
    std::vector<INPUT> events;
    for (const WORD modifier : modifiers) events.push_back(replayEvent(modifier, 0));
    events.push_back(replayEvent(key.virtualKey, 0));
    events.push_back(replayEvent(key.virtualKey, KEYEVENTF_KEYUP));
    for (const WORD modifier : modifiers | std::views::reverse) {
        events.push_back(replayEvent(modifier, KEYEVENTF_KEYUP));
    }
    sendEvents(std::move(events));
}

void sendUnicodeChars(std::wstring_view text) {
    std::vector<INPUT> events;
    for (const wchar_t unit : text) appendPress(events, 0, unit, KEYEVENTF_UNICODE);
    sendEvents(std::move(events));
}

}  // namespace zavu
