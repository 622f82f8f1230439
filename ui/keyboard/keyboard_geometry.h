#pragma once

#include <array>
#include <variant>

#include "ui/keyboard/keyboard_layouts.h"
#include "ui/toolkit/geometry.h"

namespace zavu {

enum class KeyboardButton { Close, LayoutMenu, Previous, Next, Shift, Backspace };

// Nothing, the number of a key, or a button.
using KeyboardHit = std::variant<std::monostate, int, KeyboardButton>;

struct KeyboardGeometry {
    std::array<RECT, 6> buttons;
    std::array<RECT, kSoftKeyCount> keys;

    const RECT& operator[](KeyboardButton button) const {
        return buttons[static_cast<std::size_t>(button)];
    }
    // An inert key of the layout is nothing.
    KeyboardHit hitTest(POINT point, const KeyboardLayout& layout) const;
};

KeyboardGeometry layoutSoftKeyboard(int clientWidth, Dpi dpi);

}  // namespace zavu
