#include "annotation/key_injection.h"

#include <utility>

namespace zavu {
namespace {

void appendPress(std::vector<INPUT>& events, WORD virtualKey, WORD scanCode, DWORD flags) {
    events.push_back(keyboardEvent(virtualKey, scanCode, flags));
    events.push_back(keyboardEvent(virtualKey, scanCode, flags | KEYEVENTF_KEYUP));
}

}  // namespace

INPUT keyboardEvent(WORD virtualKey, WORD scanCode, DWORD flags) {
    INPUT event{.type = INPUT_KEYBOARD};
    event.ki = {.wVk = virtualKey, .wScan = scanCode, .dwFlags = flags};
    return event;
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

void sendScanCodePress(WORD virtualKey) {
    std::vector<INPUT> events;
    const auto scanCode = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    appendPress(events, virtualKey, scanCode, KEYEVENTF_SCANCODE);
    sendEvents(std::move(events));
}

void sendUnicodeChars(std::wstring_view text) {
    std::vector<INPUT> events;
    for (const wchar_t unit : text) appendPress(events, 0, unit, KEYEVENTF_UNICODE);
    sendEvents(std::move(events));
}

}  // namespace zavu
