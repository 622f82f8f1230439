#include "ui/keyboard/keyboard_geometry.h"

namespace zavu {

KeyboardHit KeyboardGeometry::hitTest(POINT point, const KeyboardLayout& layout) const {
    for (int button = 0; button < std::ssize(buttons); ++button) {
        if (isInside(point, buttons[button])) return static_cast<KeyboardButton>(button);
    }
    for (int key = 0; key < kSoftKeyCount; ++key) {
        if (isInside(point, keys[key]) && !isInertKey(layout, key)) return key;
    }
    return {};
}

KeyboardGeometry layoutSoftKeyboard(int clientWidth, Dpi dpi) {
    constexpr int kKeysAcross = 14;
    constexpr std::array kIndentInHalfKeys = {0, 2, 3, 4};
    const int margin = dpi(10);
    const int gap = dpi(4);
    const int innerWidth = clientWidth - 2 * margin;
    const SIZE keySize{(innerWidth - (kKeysAcross - 1) * gap) / kKeysAcross, dpi(40)};
    const int pitch = keySize.cx + gap;

    KeyboardGeometry geometry{};
    auto key = geometry.keys.begin();
    int top = dpi(34) + dpi(8) + margin;
    for (std::size_t row = 0; row < kKeysInRow.size(); ++row) {
        const int left = margin + kIndentInHalfKeys[row] * pitch / 2;
        for (int column = 0; column < kKeysInRow[row]; ++column) {
            *key++ = rectAt(left + column * pitch, top, keySize.cx, keySize.cy);
        }
        top += keySize.cy + gap;
    }

    const auto inTitle = [&](int left, int right) { return RECT{left, dpi(5), right, dpi(29)}; };
    const int middle = clientWidth / 2;
    const int barTop = top - gap + dpi(8);
    const RECT shift = rectAt(margin, barTop, (innerWidth - gap) / 2, dpi(32));
    const auto put = [&](KeyboardButton button, const RECT& rect) {
        geometry.buttons[static_cast<std::size_t>(button)] = rect;
    };
    put(KeyboardButton::Previous, inTitle(middle - dpi(90), middle - dpi(64)));
    put(KeyboardButton::Next, inTitle(middle + dpi(64), middle + dpi(90)));
    put(KeyboardButton::LayoutMenu, inTitle(clientWidth - dpi(66), clientWidth - dpi(42)));
    put(KeyboardButton::Close, inTitle(clientWidth - dpi(38), clientWidth - margin));
    put(KeyboardButton::Shift, shift);
    put(KeyboardButton::Backspace, {shift.right + gap, barTop, margin + innerWidth, shift.bottom});
    return geometry;
}

}  // namespace zavu
