#pragma once

#include <windows.h>

#include <algorithm>

constexpr bool operator==(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator==(SIZE a, SIZE b) {
    return a.cx == b.cx && a.cy == b.cy;
}

namespace zavu {

constexpr int widthOf(const RECT& rect) {
    return rect.right - rect.left;
}
constexpr int heightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}
constexpr SIZE sizeOf(const RECT& rect) {
    return {widthOf(rect), heightOf(rect)};
}
constexpr POINT cornerOf(const RECT& rect) {
    return {rect.left, rect.top};
}
constexpr POINT centreOf(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
constexpr RECT rectAt(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}
constexpr RECT inset(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}
constexpr bool isInside(POINT point, const RECT& rect) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

// The corner nearest to `corner` at which a box lies inside `area`. A box that is too large keeps
// its left and top edges inside.
constexpr POINT keepInside(POINT corner, SIZE box, const RECT& area) {
    return {std::max(std::min(corner.x, area.right - box.cx), area.left),
            std::max(std::min(corner.y, area.bottom - box.cy), area.top)};
}

// A line of text that a window is placed beside: the corner that the window takes under it, and
// the line's top edge. Where nothing is known of the line, its top is the corner's height.
struct CaretLine {
    POINT under;
    LONG top;
};

// Under the line when the box fits there, otherwise above it; on the side with more room when it
// fits on neither. The box lies inside `area` either way.
constexpr POINT placeBesideLine(const CaretLine& line, SIZE box, const RECT& area) {
    const LONG roomBelow = area.bottom - line.under.y;
    const LONG roomAbove = line.top - area.top;
    const bool goesAbove = roomBelow < box.cy && (roomAbove >= box.cy || roomAbove > roomBelow);
    return keepInside({line.under.x, goesAbove ? line.top - box.cy : line.under.y}, box, area);
}

// The point that a mouse message carries.
constexpr POINT pointOf(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Turns lengths designed at 96 dots per inch into pixels: `dpi(12)`.
struct Dpi {
    static constexpr int kDesign = 96;

    int value = kDesign;

    int operator()(int length) const { return MulDiv(length, value, kDesign); }
    int fontHeight(int points) const { return -MulDiv(points, value, 72); }
};

}  // namespace zavu
