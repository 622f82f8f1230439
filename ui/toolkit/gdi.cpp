#include "ui/toolkit/gdi.h"

#include "ui/toolkit/geometry.h"

namespace zavu {
namespace {

Bitmap makeBitmap(HDC compatibleWith, SIZE size) {
    if (size.cx < 1 || size.cy < 1) return nullptr;
    const BITMAPINFO topDown{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                           .biWidth = size.cx,
                                           .biHeight = -size.cy,
                                           .biPlanes = 1,
                                           .biBitCount = 32,
                                           .biCompression = BI_RGB}};
    void* pixels = nullptr;
    Bitmap bitmap(CreateDIBSection(compatibleWith, &topDown, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap) bitmap.reset(CreateCompatibleBitmap(compatibleWith, size.cx, size.cy));
    return bitmap;
}

class PaintScope {
public:
    explicit PaintScope(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(m_window, &m_paint); }

    HDC dc() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

}  // namespace

Brush solidBrush(COLORREF colour) {
    return Brush(CreateSolidBrush(colour));
}

Pen solidPen(COLORREF colour, int width) {
    return Pen(CreatePen(PS_SOLID, width, colour));
}

Canvas::Canvas(HDC compatibleWith, SIZE size)
    : m_dc(CreateCompatibleDC(compatibleWith)),
      m_bitmap(makeBitmap(compatibleWith, size)),
      m_selected(m_dc.get(), m_bitmap.get()) {}

void paintBuffered(HWND window, const std::function<void(HDC, const RECT&)>& painter) {
    const PaintScope paint(window);
    RECT client{};
    GetClientRect(window, &client);
    const Canvas canvas(paint.dc(), sizeOf(client));
    if (!canvas.get()) return;
    painter(canvas.get(), client);
    BitBlt(paint.dc(), 0, 0, client.right, client.bottom, canvas.get(), 0, 0, SRCCOPY);
}

}  // namespace zavu
