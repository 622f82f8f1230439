#pragma once

#include <span>
#include <string>
#include <vector>

namespace zavu {

enum class BottomPanelMode {
    BottomNone = 0,
    BottomInitial = 1,    // Until the configuration is first applied.
    BottomLongWords = 2,  // Long words or abbreviations.
    BottomSpecial = 5,    // Dates and times.
    BottomPairs = 6,      // Auxiliary or custom-phrase results with their annotations.
};

struct AnnotatedText {
    std::string text;
    std::string annotation;

    bool operator==(const AnnotatedText&) const = default;
};

// The vertical list under the candidate row. The engine and the keys change it here, and the
// candidate window is handed a copy to draw.
struct BottomPanel {
    static constexpr int kVisibleRows = 9;
    static constexpr std::size_t kMaxItems = 27;

    BottomPanelMode bottomMode = BottomPanelMode::BottomInitial;
    std::vector<std::string> bottomItems;
    std::vector<std::string> bottomOverflow;  // The rows beyond kMaxItems, until paged to.
    std::vector<AnnotatedText> bottomPairs;
    int bottomSelection = 0;
    int bottomScroll = 0;

    // BottomNone also drops the rows.
    void setBottomMode(BottomPanelMode mode);
    // Both select the first row and scroll to it.
    void setBottomItems(std::vector<std::string> items);
    void setBottomPairs(std::span<const AnnotatedText> pairs);
    void expandBottomOverflow();
    // Both ignore a row that cannot be.
    void setBottomScroll(int firstRow);
    void setBottomSelection(int row);

    bool hasBottomItems() const { return !bottomItems.empty() || !bottomPairs.empty(); }
    // Of the items, or of the pairs while those are shown.
    int rowCount() const;
    // Those on the screen, from bottomScroll on.
    int visibleRows() const;
    bool operator==(const BottomPanel&) const = default;
};

}  // namespace zavu
