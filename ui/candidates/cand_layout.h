#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/bottom_panel.h"
#include "ui/toolkit/geometry.h"

// The geometry of the candidate window, in client pixels. Painting and clicks both go by it.
namespace zavu {

inline constexpr int kCandLineHeight = 30;
// The typed keys stand here, and the window is dragged by it.
inline constexpr int kCandHeaderHeight = 26;
inline constexpr int kCandMinWidth = 280;
// From an item's left edge to its text.
inline constexpr int kCandNumberWidth = 22;

bool isPanelPresent(const BottomPanel& panel);

// `widestPanelText` is empty without a panel, and `room` where nothing limits the width.
int calcWidth(std::span<const int> itemWidths, std::optional<int> widestPanelText,
              std::optional<int> room);
int calcHeight(const BottomPanel& panel);

// Items that do not fit are squeezed, never wrapped.
struct CandidateRow {
    RECT bounds;
    std::vector<RECT> items;
    float scale;

    int scaled(int length) const { return static_cast<int>(static_cast<float>(length) * scale); }
};
CandidateRow layoutCandidateRow(std::span<const int> itemWidths, int clientWidth);

RECT panelRect(const RECT& client);
RECT panelRowRect(const RECT& panel, int row);

std::optional<int> candidateAt(POINT point, const CandidateRow& row);
// Among the visible rows. Two-column rows cannot be clicked.
std::optional<int> panelRowAt(POINT point, const BottomPanel& panel);

}  // namespace zavu
