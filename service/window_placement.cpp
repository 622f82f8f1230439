#include "service/window_placement.h"

#include <algorithm>
#include <optional>

#include "annotation/caret.h"
#include "base/log.h"
#include "ui/toolkit/screen.h"

namespace zavu {
namespace {

using Position = std::optional<CaretLine>;

// Below a caret's top, or its bottom for the sources that know only that, a window keeps clear of
// the line by these.
constexpr int kLineDrop = 20;
constexpr int kGap = 2;

// A point that stands for no line: a window may cover it.
CaretLine at(POINT point) {
    return {point, point.y};
}

CaretLine fromTop(POINT top) {
    return {{top.x, top.y + kLineDrop}, top.y};
}

// The sources that give the bottom of the caret leave its height unknown: a line is taken to be as
// high as the drop.
Position fromBottom(std::optional<POINT> bottom, int drop) {
    if (!bottom) return std::nullopt;
    return CaretLine{{bottom->x, bottom->y + drop}, bottom->y - kLineDrop};
}

// Its window is null when the thread shows no caret.
GUITHREADINFO caretOfThread(DWORD thread) {
    GUITHREADINFO info{.cbSize = sizeof info};
    return GetGUIThreadInfo(thread, &info) ? info : GUITHREADINFO{};
}

Position automationCaret(ZAVUTip&) {
    const std::optional<POINT> caret = locateCaretViaUIASafe();
    if (!caret) debugLog("showCandidates: UIA none");
    return fromBottom(caret, kGap);
}

// GetCaretPos succeeds without a caret too, and then gives the origin.
Position systemCaret(ZAVUTip&) {
    POINT caret{};
    if (!GetCaretPos(&caret)) return std::nullopt;
    if (caret.x == 0 && caret.y == 0 && !caretOfThread(GetCurrentThreadId()).hwndCaret) {
        return std::nullopt;
    }
    if (const HWND focus = GetFocus()) ClientToScreen(focus, &caret);
    return fromTop(caret);
}

Position frameworkCaret(ZAVUTip& tip) {
    return fromBottom(tryLocateCaretViaTSFSafe([&] { return tip.document.readCaretRect(); }),
                      kLineDrop);
}

Position foregroundThreadCaret(ZAVUTip&) {
    const DWORD thread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    if (thread == 0 || thread == GetCurrentThreadId()) return std::nullopt;
    const GUITHREADINFO info = caretOfThread(thread);
    if (!info.hwndCaret) return std::nullopt;
    POINT top = {info.rcCaret.left, info.rcCaret.top};
    POINT bottom = {info.rcCaret.left, info.rcCaret.bottom};
    ClientToScreen(info.hwndCaret, &top);
    ClientToScreen(info.hwndCaret, &bottom);
    return CaretLine{{bottom.x, bottom.y + kLineDrop}, top.y};
}

Position draggedPosition(ZAVUTip& tip) {
    const std::optional<POINT> dragged = tip.candWnd.userPos();
    return dragged ? Position(at(*dragged)) : std::nullopt;
}

Position bottomOfFocusWindow(ZAVUTip&) {
    constexpr POINT kFromBottomCentre = {-60, -90};
    constexpr int kTopMargin = 40;

    const HWND window = GetFocus() ? GetFocus() : GetForegroundWindow();
    RECT rect{};
    if (!GetWindowRect(window, &rect) || IsRectEmpty(&rect)) return std::nullopt;
    const RECT area = workAreaNear(centreOf(rect));
    const LONG top =
        std::min(rect.bottom + kFromBottomCentre.y, area.bottom - CandWnd::panelHeight());
    return at({centreOf(rect).x + kFromBottomCentre.x, std::max(top, area.top + kTopMargin)});
}

struct PositionSource {
    const char* name;
    Position (*read)(ZAVUTip&);
};

constexpr PositionSource kSources[] = {
    {"UIA", automationCaret},       {"GetCaretPos", systemCaret},
    {"TSF", frameworkCaret},        {"foreground thread", foregroundThreadCaret},
    {"user drag", draggedPosition}, {"anchor bottom-center", bottomOfFocusWindow}};

CaretLine logged(const char* source, CaretLine line) {
    debugLog("showCandidates: pos=%s (%ld,%ld) line top=%ld", source, line.under.x, line.under.y,
             line.top);
    return line;
}

BOOL CALLBACK findStatusBarChildProc(HWND child, LPARAM found) noexcept {
    wchar_t name[64] = {};
    GetClassNameW(child, name, static_cast<int>(std::size(name)));
    if (std::wstring_view(name) != L"msctls_statusbar32") return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

std::optional<RECT> applicationStatusBar() {
    const HWND parent = GetFocus() ? GetParent(GetFocus()) : nullptr;
    const HWND frame = parent ? parent : GetForegroundWindow();
    HWND bar = nullptr;
    if (frame) EnumChildWindows(frame, findStatusBarChildProc, reinterpret_cast<LPARAM>(&bar));
    RECT rect{};
    return bar && GetWindowRect(bar, &rect) ? std::optional(rect) : std::nullopt;
}

}  // namespace

CaretLine findCandidatePosition(ZAVUTip& tip) {
    for (const PositionSource& source : kSources) {
        if (const Position position = source.read(tip)) return logged(source.name, *position);
    }
    return logged("mouse", fromTop(cursorPosition()));
}

POINT placeAuxWindow(const CaretLine& line, SIZE size, bool tookCandidatesPlace) {
    const RECT area = workAreaNear(line.under);
    POINT corner = placeBesideLine(line, size, area);
    if (tookCandidatesPlace) return corner;
    const std::optional<RECT> bar = applicationStatusBar();
    if (bar && bar->left < corner.x + size.cx && corner.x < bar->right &&
        bar->top < corner.y + size.cy) {
        corner.y = std::max(bar->top - size.cy - kGap, area.top);
    }
    return corner;
}

}  // namespace zavu
