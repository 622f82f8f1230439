#include "service/synthesized_input.h"

#include <string>
#include <vector>

#include "annotation/key_injection.h"
#include "base/log.h"
#include "base/text.h"

namespace zavu {
namespace {

constexpr DWORD kModifierPauseMs = 5;
constexpr DWORD kCharacterPauseMs = 1;

// Each by its side: pressing the left Shift again for a right one would leave it down for good.
constexpr WORD kModifiers[] = {VK_LCONTROL, VK_RCONTROL, VK_LSHIFT, VK_RSHIFT};

void sendModifiers(const std::vector<WORD>& modifiers, DWORD flags) {
    std::vector<INPUT> events;
    for (const WORD key : modifiers) {
        const bool rightSide = key == VK_RCONTROL || key == VK_RSHIFT;
        events.push_back(keyboardEvent(key, 0, flags | (rightSide ? KEYEVENTF_EXTENDEDKEY : 0)));
    }
    sendEvents(std::move(events));
}

// The two units of a surrogate pair go down together, so that nothing can come between them.
void typeCharacter(std::string_view character) {
    if (character == "\n") return sendKeyPresses({{VK_RETURN}});

    const std::wstring units = toWide(character);
    std::vector<INPUT> events;
    for (const wchar_t unit : units) events.push_back(keyboardEvent(0, unit, KEYEVENTF_UNICODE));
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        events.push_back(keyboardEvent(0, *unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    sendEvents(std::move(events));
}

}  // namespace

void SynthesizedInput::commitTextViaSendInput(std::string_view text) {
    const std::size_t length = toWide(text).size();
    const bool several = length > 1;

    std::vector<WORD> held;
    for (const WORD key : kModifiers) {
        if (several && GetAsyncKeyState(key) < 0) held.push_back(key);
    }
    sendModifiers(held, KEYEVENTF_KEYUP);
    m_swallowCount += static_cast<int>(held.size());
    if (!held.empty()) Sleep(kModifierPauseMs);

    for (const std::string_view character : utf8Characters(text)) {
        typeCharacter(character);
        if (several) Sleep(kCharacterPauseMs);
    }

    std::erase_if(held, [](WORD key) { return GetKeyState(key) >= 0; });
    sendModifiers(held, 0);
    m_swallowCount += static_cast<int>(held.size());

    debugLog("commitTextViaSendInput: %zu chars sent", length);
    debugTrace("[ZAVU] SendInput: %zu chars sent\n", length);
}

bool SynthesizedInput::swallowModifierStroke() {
    if (m_swallowCount == 0) return false;
    --m_swallowCount;
    return true;
}

}  // namespace zavu
