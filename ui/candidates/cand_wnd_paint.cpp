#include "base/log.h"
#include "ui/candidates/cand_layout.h"
#include "ui/candidates/cand_wnd.h"
#include "ui/toolkit/diagnostics.h"
#include "ui/toolkit/draw.h"
#include "ui/toolkit/fonts.h"

namespace zavu {
namespace {

constexpr int kDigitWidth = 14;

COLORREF itemColour(const CandPalette& palette, CandidateKind kind, bool highlighted) {
    if (kind == CandidateKind::Composed) return palette.composedText;
    if (kind == CandidateKind::UserCreated) return palette.userCreatedText;
    return palette.textColour(highlighted);
}

void tracePanel(const BottomPanel& panel, int visibleRows) {
    static LogBudget budget(20);
    if (visibleRows == 0 || !budget.take()) return;
    debugTraceTyped("drawVP page=%d vis=%d item0='%s'", panel.bottomScroll, visibleRows,
                    panel.bottomItems[panel.bottomScroll].c_str());
}

}  // namespace

void CandWnd::paint(HDC dc, const RECT& client) {
    drawFrame(dc, client);
    paintHeader(dc, client);
    if (!m_page.items.empty()) paintCandidateRow(dc, client);
    if (isPanelPresent(m_bottom)) drawVP(dc, panelRect(client));
}

void CandWnd::paintHeader(HDC dc, const RECT& client) const {
    const int margin = m_page.items.empty() && m_bottom.bottomItems.empty() ? 1 : 2;
    const RECT box{margin + 20, margin + 5, client.right - margin - 8, margin + 25};
    drawText(dc, m_pinyinText, box, latinFont(), palette().text, kTopLeft);
}

void CandWnd::paintCandidateRow(HDC dc, const RECT& client) const {
    const CandidateRow row = layoutCandidateRow(itemWidths(dc), client.right);
    const int top = row.bounds.top + 2;
    const int bottom = row.bounds.bottom;
    for (int index = 0; index < std::ssize(row.items); ++index) {
        const RECT& box = row.items[index];
        const PageItem& item = m_page.items[index];
        const bool highlighted = index == m_page.selection;
        if (highlighted) drawHighlight(dc, {box.left - 2, top - 1, box.right + 2, bottom - 2});
        drawNumber(dc, index, {box.left, top, box.left + row.scaled(kDigitWidth), bottom},
                   highlighted, kTopLeft);
        drawText(dc, item.text, {box.left + row.scaled(kCandNumberWidth), top, box.right, bottom},
                 cjkFont(), itemColour(palette(), item.kind, highlighted), kTopLeft);
    }

    const int right = row.bounds.right;
    const bool hasNext = m_page.pageStart + std::ssize(m_page.items) < m_page.totalCount;
    drawArrow(dc, "<", {right - 32, top, right - 22, bottom - 2}, cjkFont(), m_page.pageStart > 0);
    drawArrow(dc, ">", {right - 16, top, right - 6, bottom - 2}, cjkFont(), hasNext);
}

void CandWnd::drawVP(HDC dc, const RECT& panel) const {
    const bool pairs = m_bottom.bottomMode == BottomPanelMode::BottomPairs;
    const int visibleRows = m_bottom.visibleRows();
    if (!pairs) tracePanel(m_bottom, visibleRows);
    for (int row = 0; row < visibleRows; ++row) {
        const RECT box = panelRowRect(panel, row);
        const bool highlighted = row == m_bottom.bottomSelection;
        if (highlighted) {
            drawHighlight(dc, {box.left + 4, box.top + 1, box.right - 2, box.bottom - 1});
        }
        drawNumber(dc, row, rectAt(box.left + 6, box.top, kDigitWidth, heightOf(box)), highlighted,
                   kMiddleLeft);
        const RECT textBox{box.left + 6 + kCandNumberWidth, box.top, box.right, box.bottom};
        const int entry = m_bottom.bottomScroll + row;
        if (pairs) {
            paintPair(dc, m_bottom.bottomPairs[entry], textBox, panel, highlighted);
        } else {
            drawText(dc, m_bottom.bottomItems[entry], textBox, cjkFont(),
                     palette().textColour(highlighted), kMiddleLeft);
        }
    }
    if (visibleRows >= 2) paintScrollArrows(dc, panel);
}

void CandWnd::paintPair(HDC dc, const AnnotatedText& pair, RECT box, const RECT& panel,
                        bool highlighted) const {
    constexpr int kNarrowestText = 60;
    if (!pair.annotation.empty()) {
        const int column = std::max(widthOf(box) * 35 / 100, kNarrowestText);
        box.right = std::min(box.left + column, box.right);
    }
    drawText(dc, pair.text, {box.left, box.top, box.right - 12, box.bottom}, cjkFont(),
             palette().textColour(highlighted), kMiddleLeft | DT_END_ELLIPSIS);

    const RECT note{box.left + textWidth(dc, cjkFont(), pair.text) + 2, box.top,
                    panel.left + widthOf(panel) * 85 / 100, box.bottom};
    if (pair.annotation.empty() || widthOf(note) <= 4) return;
    drawAnnotation(dc, " (" + pair.annotation + ")", note, highlighted, kMiddleLeft);
}

// Beside the last two rows.
void CandWnd::paintScrollArrows(HDC dc, const RECT& panel) const {
    const int visibleRows = m_bottom.visibleRows();
    const auto boxAt = [&](int row) {
        const int top = panelRowRect(panel, row).top + kCandLineHeight / 2 - kCandLineHeight / 4;
        return rectAt(panel.right - 25, top, 16, kCandLineHeight / 2);
    };
    const Font font = makeFont(kYaHeiUiFace, kArrowFontHeight);
    drawArrow(dc, "∧", boxAt(visibleRows - 2), font.get(), m_bottom.bottomScroll > 0);
    drawArrow(dc, "∨", boxAt(visibleRows - 1), font.get(),
              m_bottom.bottomScroll + visibleRows < m_bottom.rowCount());
}

}  // namespace zavu
