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

// The key sink knows these strokes for its own and does not track them.
void sendModifiers(const std::vector<WORD>& modifiers, DWORD flags) {
    std::vector<INPUT> events;
    appendModifierStrokes(events, modifiers, flags);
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

    std::vector<WORD> held = several ? modifiersDown() : std::vector<WORD>{};
    sendModifiers(held, KEYEVENTF_KEYUP);
    if (!held.empty()) Sleep(kModifierPauseMs);

    for (const std::string_view character : utf8Characters(text)) {
        typeCharacter(character);
        if (several) Sleep(kCharacterPauseMs);
    }

    std::erase_if(held, [](WORD key) { return GetKeyState(key) >= 0; });
    sendModifiers(held, 0);

    debugLog("commitTextViaSendInput: %zu chars sent", length);
    debugTrace("[ZAVU] SendInput: %zu chars sent\n", length);
}

}  // namespace zavu
