#include "ui/candidates/cand_layout.h"

#include <numeric>

namespace zavu {
namespace {

constexpr int kMargin = 2;
constexpr int kRowTop = 28;
constexpr int kRowIndent = 6;
constexpr int kPageArrowsWidth = 38;
constexpr float kTightestSqueeze = 0.4f;

int sum(std::span<const int> widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

}  // namespace

bool isPanelPresent(const BottomPanel& panel) {
    return panel.hasBottomItems() && panel.bottomMode != BottomPanelMode::BottomNone;
}

int calcWidth(std::span<const int> itemWidths, std::optional<int> widestPanelText,
              std::optional<int> room) {
    constexpr int kAroundItems = 46;
    constexpr int kAroundPanelText = 120;
    // In steps, so that the window does not twitch with every key.
    constexpr int kStep = 8;
    int width = std::max(sum(itemWidths) + kAroundItems, kCandMinWidth);
    if (widestPanelText) width = std::max(width, *widestPanelText + kAroundPanelText);
    if (room > 0) width = std::min(width, *room);
    return width / kStep * kStep;
}

int calcHeight(const BottomPanel& panel) {
    if (panel.bottomMode == BottomPanelMode::BottomNone) return kCandLineHeight + 31;
    const int rows = panel.visibleRows();
    return rows > 0 ? kCandLineHeight + 40 + rows * kCandLineHeight : kCandLineHeight + 32;
}

CandidateRow layoutCandidateRow(std::span<const int> itemWidths, int clientWidth) {
    CandidateRow row{.bounds = {kMargin, kRowTop, clientWidth - kMargin, kRowTop + kCandLineHeight},
                     .scale = 1};
    const int available = widthOf(row.bounds) - kPageArrowsWidth;
    if (const int total = sum(itemWidths); total > std::max(available, 0)) {
        row.scale =
            std::max(static_cast<float>(available) / static_cast<float>(total), kTightestSqueeze);
    }
    const int origin = row.bounds.left + kRowIndent;
    int start = 0;
    for (const int width : itemWidths) {
        row.items.push_back({origin + row.scaled(start), row.bounds.top,
                             origin + row.scaled(start + width), row.bounds.bottom});
        start += width;
    }
    return row;
}

RECT panelRect(const RECT& client) {
    return {kMargin, kRowTop + kCandLineHeight + kMargin, client.right - kMargin,
            client.bottom - kMargin};
}

RECT panelRowRect(const RECT& panel, int row) {
    return rectAt(panel.left, panel.top + 1 + row * kCandLineHeight, widthOf(panel) - kMargin,
                  kCandLineHeight);
}

std::optional<int> candidateAt(POINT point, const CandidateRow& row) {
    if (point.y < kCandHeaderHeight || point.y >= kCandHeaderHeight + kCandLineHeight) return {};
    const auto item = std::ranges::find_if(
        row.items, [&](const RECT& box) { return point.x >= box.left && point.x < box.right; });
    if (item == row.items.end()) return {};
    return static_cast<int>(item - row.items.begin());
}

std::optional<int> panelRowAt(POINT point, const BottomPanel& panel) {
    constexpr int kPanelEdge = kRowTop + kCandLineHeight;
    if (point.y < kPanelEdge || panel.bottomMode == BottomPanelMode::BottomPairs) return {};
    const int row = (point.y - kPanelEdge - 1) / kCandLineHeight;
    if (row >= panel.visibleRows()) return {};
    return row;
}

}  // namespace zavu
