#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string_view>

namespace zavu {

// Keys are numbered row by row, from left to right.
inline constexpr std::array kKeysInRow = {13, 13, 11, 10};
inline constexpr int kSoftKeyCount = 47;
inline constexpr int kKeyboardLayoutCount = 14;

struct KeyboardLayout {
    // One unit a key; a space, or the end of the row, is a key without a character.
    using Rows = std::array<std::wstring_view, kKeysInRow.size()>;

    std::string_view name;
    Rows plain;
    Rows shifted{};
    const wchar_t* fontFace = nullptr;  // Tried before the fonts that all layouts share.
};

extern const std::array<KeyboardLayout, kKeyboardLayoutCount> kKeyboardLayouts;

// 0 when the key has none.
wchar_t softKeyChar(const KeyboardLayout& layout, int key, bool shifted);
bool isInertKey(const KeyboardLayout& layout, int key);

// The legend of the physical key in the same place, and the key in the place of a physical one.
wchar_t softKeyLabel(int key);
std::optional<int> softKeyOfVirtualKey(UINT virtualKey);

}  // namespace zavu
