#include "service/keys/key.h"

#include <utility>

#include "base/text.h"

namespace zavu {

char Key::character() const {
    constexpr std::pair<UINT, char> kPunctuationKeys[] = {
        {VK_OEM_1, ';'},      {VK_OEM_PLUS, '='}, {VK_OEM_COMMA, ','}, {VK_OEM_MINUS, '-'},
        {VK_OEM_PERIOD, '.'}, {VK_OEM_2, '/'},    {VK_OEM_3, '`'},     {VK_OEM_4, '['},
        {VK_OEM_5, '\\'},     {VK_OEM_6, ']'},    {VK_OEM_7, '\''}};
    if (isLetter() || isDigit()) return lowerAscii(static_cast<char>(vk));
    for (const auto& [key, typed] : kPunctuationKeys) {
        if (key == vk) return typed;
    }
    return '\0';
}

void Key::takeModifiers(const HeldModifiers& held) {
    shift = held.shift();
    ctrl = held.ctrl;
    alt = held.alt;
    win = held.win;
    if (const auto other = otherShiftKey()) {
        otherShift = *other == VK_LSHIFT ? held.leftShift : held.rightShift;
    }
}

std::optional<WORD> Key::otherShiftKey() const {
    if (!isShiftKey()) return std::nullopt;
    return sidedModifier(vk, flags) == VK_LSHIFT ? VK_RSHIFT : VK_LSHIFT;
}

KeyResult runStages(std::span<const KeyStage> stages, ZAVUTip& tip, const Key& key) {
    for (const KeyStage stage : stages) {
        if (const KeyResult result = stage(tip, key); result != KeyResult::Next) return result;
    }
    return KeyResult::Next;
}

}  // namespace zavu
