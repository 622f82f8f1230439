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

    // Fills `rect` and centres the text in it, `size` pixels high; `ink` is for characters without
    // colours of their own. False when the caller must draw the text itself.
    bool drawColorEmoji(HDC dc, const RECT& rect, std::string_view text, int size,
                        COLORREF background, COLORREF ink);

private:
    struct Direct2D;

    bool m_triedSetUp = false;
    std::unique_ptr<Direct2D> m_direct2d;
};

}  // namespace zavu
