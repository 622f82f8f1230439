#include "ui/candidates/cand_wnd.h"

#include "base/log.h"
#include "base/system.h"
#include "ui/candidates/cand_layout.h"
#include "ui/toolkit/diagnostics.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/screen.h"

namespace zavu {
namespace {

// The second half of a double click must not pick from the page that the first has brought up.
constexpr WindowClass kClass{L"ZAVUCandidateWindow", CS_DBLCLKS};
constexpr SIZE kIgnoredMove{5, 31};

void candLog(const std::string& message) {
    if (!debugEnabled()) return;
    const Path profile = environmentPath("USERPROFILE");
    if (profile.empty()) return;
    appendLogLine(profile / "zavu_debug.log", logTimeStamp() + " [CAND] " + message);
}

bool sameRows(const BottomPanel& a, const BottomPanel& b) {
    return a.bottomMode == b.bottomMode && a.bottomItems == b.bottomItems &&
           a.bottomPairs == b.bottomPairs;
}

}  // namespace

bool CandWnd::registerClass() {
    return registerWindowClass(kClass);
}

bool CandWnd::create() {
    if (exists()) return true;
    createFonts();
    createPopup(kClass, {kCandMinWidth, calcHeight(m_bottom)});
    logCreation("CandWnd", hwnd());
    return exists();
}

void CandWnd::setCandidates(CandidatePage page) {
    m_page = std::move(page);
    if (!exists()) return;
    const SIZE size = wantedSize();
    const SIZE previous = sizeOf(windowRect());
    const bool appears = !keepHidden && !isVisible();
    if (size != previous || appears) {
        candLog(formatText("[JIT] resize %ldx%ld <- was %ldx%ld%s", size.cx, size.cy, previous.cx,
                           previous.cy, keepHidden ? " (hidden)" : ""));
    }
    resizeBesideLine(size);
    invalidate();
    if (!appears) return;
    ShowWindow(hwnd(), SW_SHOWNA);
    static LogBudget budget(20);
    if (budget.take()) {
        logWindow(formatText("CandWnd::setCandidates show %ldx%ld", size.cx, size.cy), hwnd());
    }
}

void CandWnd::setSelection(int index) {
    if (index < 0 || index >= std::ssize(m_page.items)) return;
    m_page.selection = index;
    invalidate();
}

void CandWnd::setPinyinText(std::string text) {
    m_pinyinText = std::move(text);
    invalidate();
}

void CandWnd::setBottomPanel(const BottomPanel& panel) {
    if (panel == m_bottom) return;
    // Paging to a shorter last page leaves the window as it is.
    const bool stillFits = sameRows(panel, m_bottom) && calcHeight(panel) <= heightOf(windowRect());
    m_bottom = panel;
    if (!stillFits && exists()) resizeBesideLine(wantedSize());
    invalidate();
}

void CandWnd::clear() {
    m_page = {};
    invalidate();
}

void CandWnd::setPosition(const CaretLine& line) {
    if (!exists()) return;
    m_line = line;
    const RECT bounds = windowRect();
    const POINT corner = besideLine(sizeOf(bounds));
    if (isShownNear(corner, kIgnoredMove)) return;
    if (isVisible()) {
        candLog(formatText("[JIT] move (%ld,%ld) <- was (%ld,%ld) dy=%ld", corner.x, corner.y,
                           bounds.left, bounds.top, bounds.top - corner.y));
    }
    moveWindow(corner);
    static LogBudget budget(20);
    if (budget.take()) {
        logWindow(formatText("CandWnd::setPosition -> (%ld,%ld)", corner.x, corner.y), hwnd());
    }
}

POINT CandWnd::besideLine(SIZE size) const {
    return placeBesideLine(*m_line, size, workAreaNear(m_line->under));
}

// A window that grows under the line may no longer fit there, and one above it has to keep its
// bottom edge where it was.
void CandWnd::resizeBesideLine(SIZE size) {
    resizeWindow(size);
    if (!m_line) return clampToWorkArea();
    const POINT corner = besideLine(size);
    if (corner != cornerOf(windowRect())) moveWindow(corner, HWND_TOP);
}

int CandWnd::countFittingItems(std::span<const std::string> texts, int maxWidth,
                               int maxCount) const {
    const int most = std::max(0, std::min(static_cast<int>(texts.size()), maxCount));
    const WindowDc screen;
    if (!screen.get()) return most;
    int used = 0;
    for (int count = 0; count < most; ++count) {
        used += itemWidth(screen.get(), texts[count]);
        if (count > 0 && used > maxWidth) return count;
    }
    return most;
}

int CandWnd::panelHeight() {
    return (kCandLineHeight + 4) * 10;
}

void CandWnd::onLeftButtonDown(POINT point) {
    if (point.y < kCandHeaderHeight) return beginDrag();
    if (const auto row = panelRowAt(point, m_bottom)) return notify(bottomClickCallback, *row);
    const auto index =
        candidateAt(point, layoutCandidateRow(itemWidths(WindowDc().get()), clientRect().right));
    if (!index) return;
    setSelection(*index);
    notify(clickCallback, *index);
}

void CandWnd::onDrag(const WindowDrag& drag) {
    moveWindow(drag.corner());
}

void CandWnd::onDrop() {
    // Room for a wide page and a full panel, so that the window can stay where the user put it.
    constexpr int kWidePage = 560;
    const RECT bounds = windowRect();
    const SIZE room{std::max(widthOf(bounds), kWidePage), panelHeight()};
    m_userPos = keepInside(cornerOf(bounds), room, workAreaNear(hwnd()));
    moveWindow(*m_userPos);
}

int CandWnd::itemWidth(HDC dc, std::string_view text) const {
    return kCandNumberWidth + textWidth(dc, cjkFont(), text) + textWidth(dc, cjkFont(), "  ");
}

std::vector<int> CandWnd::itemWidths(HDC dc) const {
    std::vector<int> widths;
    for (const PageItem& item : m_page.items) widths.push_back(itemWidth(dc, item.text));
    return widths;
}

SIZE CandWnd::wantedSize() const {
    const WindowDc screen;
    std::optional<int> widestPanelText;
    if (isPanelPresent(m_bottom)) {
        widestPanelText = 0;
        for (const std::string& text : m_bottom.bottomItems) {
            widestPanelText = std::max(*widestPanelText, textWidth(screen.get(), cjkFont(), text));
        }
    }
    std::optional<int> room;
    if (m_userPos) room = workAreaNear(hwnd()).right - m_userPos->x;
    return {calcWidth(itemWidths(screen.get()), widestPanelText, room), calcHeight(m_bottom)};
}

}  // namespace zavu
