/*
 * Keeps the rows, the selection and the scroll position of the bottom list consistent as its
 * contents change.
 */
#include "engine/bottom_panel.h"

#include <algorithm>
#include <iterator>

namespace zavu {

void BottomPanel::setBottomMode(BottomPanelMode mode) {
    bottomMode = mode;
    if (mode == BottomPanelMode::BottomNone) setBottomItems({});
}

void BottomPanel::setBottomItems(std::vector<std::string> items) {
    *this = {.bottomMode = bottomMode, .bottomItems = std::move(items)};
    // Of 30 items, 27 stay and 3 wait in the overflow until expandBottomOverflow appends them.
    if (bottomItems.size() <= kMaxItems) return;
    std::move(bottomItems.begin() + kMaxItems, bottomItems.end(),
              std::back_inserter(bottomOverflow));
    bottomItems.resize(kMaxItems);
}

void BottomPanel::setBottomPairs(std::span<const AnnotatedText> pairs) {
    *this = {.bottomMode = bottomMode, .bottomPairs = {pairs.begin(), pairs.end()}};
    // The texts are also stored as items, because setBottomSelection checks its row against those.
    // The pairs passed in must not be a view of this panel's own, which was just replaced.
    for (const AnnotatedText& pair : pairs) bottomItems.push_back(pair.text);
}

void BottomPanel::expandBottomOverflow() {
    std::ranges::move(bottomOverflow, std::back_inserter(bottomItems));
    bottomOverflow.clear();
}

void BottomPanel::setBottomScroll(int firstRow) {
    if (firstRow < 0) return;
    bottomScroll = firstRow;
    bottomSelection = 0;
}

int BottomPanel::rowCount() const {
    const bool pairs = bottomMode == BottomPanelMode::BottomPairs;
    return static_cast<int>(pairs ? bottomPairs.size() : bottomItems.size());
}

int BottomPanel::visibleRows() const {
    if (bottomMode == BottomPanelMode::BottomNone) return 0;
    const int most = bottomMode == BottomPanelMode::BottomInitial ? 3 : kVisibleRows;
    // With 12 rows scrolled to 9, three are visible; a scroll position past the end gives 0.
    return std::clamp(rowCount() - bottomScroll, 0, most);
}

void BottomPanel::setBottomSelection(int row) {
    if (row >= 0 && row < std::ssize(bottomItems)) bottomSelection = row;
}

}  // namespace zavu
