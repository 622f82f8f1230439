#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

namespace zavu {

// Draws emoji in colour, which GDI cannot. Direct2D is set up on first use, and tried only once.
class ColorEmojiPainter {
public:
    ColorEmojiPainter();
    ~ColorEmojiPainter();

    // Centred in `rect`, `size` pixels high. False when the caller must draw the text itself.
    bool drawColorEmoji(HDC dc, const RECT& rect, std::string_view text, int size,
                        COLORREF plainColour);

private:
    struct Direct2D;

    bool m_triedSetUp = false;
    std::unique_ptr<Direct2D> m_direct2d;
};

}  // namespace zavu
