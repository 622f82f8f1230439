#include "ui/keyboard/soft_keyboard.h"

#include "ui/menu/popup_menu.h"
#include "ui/toolkit/draw.h"
#include "ui/toolkit/fonts.h"

namespace zavu {
namespace {

// It hears a double click as one, like the other panels, but each press of a key types.
constexpr WindowClass kClass = toolkitClass(L"ZAVUSoftKeyboard", SecondPress::AsDoubleClick);
constexpr int kDragBandHeight = 44;

struct ButtonCaption {
    KeyboardButton button;
    std::string_view text;
};

constexpr ButtonCaption kCaptions[] = {
    {KeyboardButton::Previous, "◀"},   {KeyboardButton::Next, "▶"},
    {KeyboardButton::LayoutMenu, "▾"}, {KeyboardButton::Close, "×"},
    {KeyboardButton::Shift, "Shift"},  {KeyboardButton::Backspace, "⌫"},
};

std::string textOf(wchar_t character) {
    return character ? toUtf8(char32_t{character}) : std::string();
}

}  // namespace

bool SoftKeyboard::create() {
    return createToolWindow(kClass);
}

std::string SoftKeyboard::charForVKey(UINT virtualKey, bool shifted) const {
    const std::optional<int> key = softKeyOfVirtualKey(virtualKey);
    if (!key) return {};
    const wchar_t character = softKeyChar(layout(), *key, shifted);
    return textOf(character ? character : softKeyChar(layout(), *key, false));
}

RECT SoftKeyboard::place(const RECT& workArea, Dpi scale) const {
    const int width = scale(600);
    return rectAt(workArea.right - scale(24) - width, workArea.top + scale(132), width, scale(274));
}

void SoftKeyboard::createFonts(Dpi scale) {
    const int height = scale.fontHeight(10);
    const auto ifInstalled = [&](const wchar_t* face) {
        return face && isFontInstalled(face) ? makeFont(face, height) : nullptr;
    };
    m_fallbackFonts = {ifInstalled(L"MS UI Gothic"), ifInstalled(L"Segoe UI Symbol"),
                       ifInstalled(uiFontFace()), ifInstalled(L"Malgun Gothic")};
    std::ranges::transform(kKeyboardLayouts, m_layoutFonts.begin(), ifInstalled,
                           &KeyboardLayout::fontFace);
    m_labelFont = makeFont(uiFontFace(), scale.fontHeight(7));
    m_titleFont = makeFont(uiFontFace(), height);
}

void SoftKeyboard::onLeftButtonDown(POINT point) {
    const KeyboardHit hit = hitTest(point);
    if (const int* key = std::get_if<int>(&hit)) {
        const wchar_t character = softKeyChar(layout(), *key, m_shiftLatch);
        if (character) notify(outputCallback, textOf(character));
    } else if (const auto* button = std::get_if<KeyboardButton>(&hit)) {
        press(*button);
    } else if (point.y < dpi()(kDragBandHeight)) {
        onHover(std::nullopt);
        beginDrag();
    }
}

void SoftKeyboard::onHover(std::optional<POINT> point) {
    change(m_hover, point ? hitTest(*point) : KeyboardHit{});
}

KeyboardGeometry SoftKeyboard::geometry() const {
    return layoutSoftKeyboard(clientRect().right, dpi());
}

KeyboardHit SoftKeyboard::hitTest(POINT point) const {
    return geometry().hitTest(point, layout());
}

void SoftKeyboard::press(KeyboardButton button) {
    switch (button) {
        case KeyboardButton::Close:
            return hide();
        case KeyboardButton::LayoutMenu:
            return chooseLayout();
        case KeyboardButton::Previous:
            return change(m_layout, (m_layout + kKeyboardLayoutCount - 1) % kKeyboardLayoutCount);
        case KeyboardButton::Next:
            return change(m_layout, (m_layout + 1) % kKeyboardLayoutCount);
        case KeyboardButton::Shift:
            return change(m_shiftLatch, !m_shiftLatch);
        case KeyboardButton::Backspace:
            return notify(outputCallback, "\b");
    }
}

void SoftKeyboard::chooseLayout() {
    std::array<std::string_view, kKeyboardLayoutCount> names;
    std::ranges::transform(kKeyboardLayouts, names.begin(), &KeyboardLayout::name);
    const RECT button = geometry()[KeyboardButton::LayoutMenu];
    const auto alive = lifetime();
    const auto choice = showChoiceMenu(names, m_layout, toScreen({button.left, button.bottom + 2}));
    if (choice && !alive.expired()) change(m_layout, *choice);
}

void SoftKeyboard::paint(HDC dc, const RECT& client) {
    const Dpi scale = dpi();
    const KeyboardGeometry places = geometry();
    drawFrame(dc, client);
    for (const auto& [button, text] : kCaptions) {
        const ButtonState state{.pressed = button == KeyboardButton::Shift && m_shiftLatch,
                                .hover = m_hover == KeyboardHit{button}};
        const wchar_t sign = toWide(text).front();
        const HFONT font =
            hasGlyph(dc, m_titleFont.get(), sign) ? m_titleFont.get() : fontFor(dc, sign);
        drawRoundButton(dc, places[button], scale, palette(), text, state, font);
    }

    const RECT& previous = places[KeyboardButton::Previous];
    const RECT name{previous.right, previous.top, places[KeyboardButton::Next].left,
                    previous.bottom};
    drawText(dc, layout().name, name, m_titleFont.get(), palette().text, kCentred);
    const int separator = scale(4) + scale(34) + scale(10);
    drawLine(dc, {scale(10), separator}, {client.right - scale(10), separator}, palette().border);

    for (int key = 0; key < kSoftKeyCount; ++key) drawSoftKey(dc, key, places.keys[key], scale);
}

// No single face has the characters of all layouts.
HFONT SoftKeyboard::fontFor(HDC dc, wchar_t character) const {
    std::array<HFONT, std::tuple_size_v<decltype(m_fallbackFonts)>> fonts;
    std::ranges::transform(m_fallbackFonts, fonts.begin(), &Font::get);
    if (m_layoutFonts[m_layout]) fonts.front() = m_layoutFonts[m_layout].get();
    for (const HFONT font : fonts) {
        if (font && hasGlyph(dc, font, character)) return font;
    }
    return fonts.front() ? fonts.front() : m_titleFont.get();
}

void SoftKeyboard::drawSoftKey(HDC dc, int key, const RECT& rect, Dpi scale) const {
    const ThemePalette& colours = palette();
    const bool hovered = m_hover == KeyboardHit{key};
    const COLORREF edge = isInertKey(layout(), key) ? colours.highlightBackground : colours.border;
    fillRoundRect(dc, rect, scale(kCornerRadius),
                  hovered ? colours.highlightBackground : colours.background,
                  hovered ? colours.accent : edge);

    const RECT face = inset(rect, scale(5), scale(2));
    drawText(dc, textOf(softKeyLabel(key)), rectAt(face.left, face.top, widthOf(face), scale(14)),
             m_labelFont.get(), colours.mutedText, kTopLeft);

    // What a click would give stands out.
    const auto drawCharacter = [&](bool shifted, const RECT& box, UINT format) {
        const wchar_t character = softKeyChar(layout(), key, shifted);
        if (!character) return;
        drawText(dc, textOf(character), box, fontFor(dc, character),
                 shifted == m_shiftLatch ? colours.accent : colours.secondaryText, format);
    };
    if (softKeyChar(layout(), key, true)) {
        const int line = scale(18);
        drawCharacter(true, rectAt(face.left, face.top, widthOf(face), line), kTopLeft | DT_RIGHT);
        drawCharacter(false, rectAt(face.left, face.bottom - line, widthOf(face), line),
                      DT_SINGLELINE | DT_BOTTOM);
    } else {
        drawCharacter(false, face, kCentred);
    }
}

}  // namespace zavu
