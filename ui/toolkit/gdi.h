#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <type_traits>

// Owners for GDI objects, device contexts and selections.
namespace zavu {

struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

using Bitmap = GdiObject<HBITMAP>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;
using Pen = GdiObject<HPEN>;
using Region = GdiObject<HRGN>;

Brush solidBrush(COLORREF colour);
Pen solidPen(COLORREF colour, int width = 1);

// Keeps an object selected into a device context; a null object selects nothing. Declare it after
// the object's owner, because a selected object cannot be deleted.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object)
        : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr) {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() {
        if (m_previous) SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Confines drawing to a rectangle.
class ClippedTo {
public:
    ClippedTo(HDC dc, const RECT& area) : m_dc(dc), m_saved(SaveDC(dc)) {
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    }
    ClippedTo(const ClippedTo&) = delete;
    ClippedTo& operator=(const ClippedTo&) = delete;
    ~ClippedTo() { RestoreDC(m_dc, m_saved); }

private:
    HDC m_dc;
    int m_saved;
};

// The device context of a window, or of the screen; get() is null when there is none.
class WindowDc {
public:
    explicit WindowDc(HWND window = nullptr) : m_window(window), m_dc(GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        if (m_dc) ReleaseDC(m_window, m_dc);
    }

    HDC get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// A bitmap to draw on off the screen, with 32 bits a pixel where that can be had, as Direct2D
// needs. get() is null when it is empty or cannot be made.
class Canvas {
public:
    Canvas(HDC compatibleWith, SIZE size);

    HDC get() const { return m_bitmap ? m_dc.get() : nullptr; }

private:
    struct DcDeleter {
        void operator()(HDC dc) const { DeleteDC(dc); }
    };

    std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> m_dc;
    Bitmap m_bitmap;
    Selected m_selected;
};

// Answers WM_PAINT without flicker: the painter draws the whole client area off the screen.
void paintBuffered(HWND window, const std::function<void(HDC, const RECT& client)>& painter);

}  // namespace zavu
