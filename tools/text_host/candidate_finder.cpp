/*
 * Turns a number into a point to click by reading the pixels of the candidate window. A scan along
 * the candidate row splits it into runs of ink, taken in turn as label and text, and the text's
 * left edge is the answer. Bottom rows are not scanned: their place is worked out from fixed
 * measures and checked against the client area. Without a window or such a place the answer is
 * empty.
 */
#include "tools/text_host/candidate_finder.h"

#include <vector>

#include "tools/text_host/desktop.h"

namespace zavu::host {
namespace {

constexpr int kLineHeight = 30;
constexpr int kCandidateRowMiddle = 43;
constexpr int kFirstBottomRowMiddle = 75;
constexpr int kBottomRowTextLeft = 36;
constexpr int kInkReach = 9;  // Above and below the middle; still inside the highlight.
constexpr int kBorderWidth = 8;
constexpr int kArrowsWidth = 36;
constexpr int kNarrowestGap = 7;  // Between a label and a text; strokes stand closer together.

// Compares the column's 19 pixels with its own middle one, so no background colour has to be known
// and a highlighted candidate is read like the others.
bool hasInk(HDC canvas, int x) {
    const COLORREF paper = GetPixel(canvas, x, kCandidateRowMiddle);
    for (int y = kCandidateRowMiddle - kInkReach; y <= kCandidateRowMiddle + kInkReach; ++y) {
        if (GetPixel(canvas, x, y) != paper) return true;
    }
    return false;
}

// The left edges of the row's labels and texts, which alternate.
std::vector<int> inkRuns(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    const HDC canvas = GetDC(window);
    std::vector<int> runs;
    // Far enough left that the first ink, at 8 or beyond, starts a run. After ink at 20, ink at 27
    // still belongs to the same run, while ink at 28 starts the next.
    int lastInk = -kNarrowestGap;
    for (int x = kBorderWidth; x < area.right - kArrowsWidth; ++x) {
        if (!hasInk(canvas, x)) continue;
        if (x - lastInk > kNarrowestGap) runs.push_back(x);
        lastInk = x;
    }
    ReleaseDC(window, canvas);
    return runs;
}

}  // namespace

std::optional<POINT> findCandidate(int number) {
    const HWND window = findWindow(kCandidateWindowClass);
    if (!window) return std::nullopt;
    const std::vector<int> runs = inkRuns(window);
    // Candidate 1 has its label in run 0 and its text in run 1, candidate 2 its text in run 3.
    // Number 0 wraps round to a huge index and is turned down below.
    const std::size_t text = 2 * number - 1;
    if (text >= runs.size()) return std::nullopt;
    return POINT{runs[text], kCandidateRowMiddle};
}

std::optional<POINT> findBottomRow(int number) {
    // Row 1 has its middle at 75, row 2 at 105.
    const POINT point = {kBottomRowTextLeft, kFirstBottomRowMiddle + (number - 1) * kLineHeight};
    RECT area{};
    if (!GetClientRect(findWindow(kCandidateWindowClass), &area)) return std::nullopt;
    return PtInRect(&area, point) ? std::optional(point) : std::nullopt;
}

}  // namespace zavu::host
