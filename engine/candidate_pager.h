#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input_state.h"

namespace zavu {

// How many of the texts fit on one row, at least one.
using RowMeasure = std::function<int(std::span<const std::string> texts)>;

// A row of a vertical list that is shown nine at a time.
struct RowPosition {
    int scroll = 0;    // The first row shown.
    int selected = 0;  // Counted from there.
};

// The row `distance` further on, in the block of nine that holds it; nothing beyond either end.
std::optional<RowPosition> stepRow(RowPosition from, int distance, int rowCount);

// What the key of the item at this place on the screen picks, where `shown` items are on the
// screen from `first` on. Those out of the user's sight are picked by no key: a tenth row, say,
// where nine are shown.
std::optional<int> itemInSight(int first, int shown, int item);

// The candidate that the item of this index on the page shown stands for.
std::optional<int> candidateOnPage(const CandidateList& list, int item);

// Moves through the candidates, and through the bottom panel alongside. A page holds what fits on a
// row, so its size follows from where it starts. Every move leaves the selection on the page.
class CandidatePager {
public:
    CandidatePager(InputState& state, RowMeasure measure)
        : m_state(state), m_list(state.list), m_measure(std::move(measure)) {}

    std::vector<std::string> pageTexts() const { return texts(m_list.pageStart, m_list.pageSize); }

    // The first page, with the first candidate selected or the one that the five tones propose.
    void firstPage();
    // These wrap around at the ends of the list.
    void nextPage();
    void prevPage();
    void nextPageOfCandidatesOnly();

    void selectFirst();
    void selectLast();
    // These move the selection by one, forwards or backwards. Beyond the page, Tab and the sideways
    // arrows turn it, while the up and down arrows slide it along.
    void tab(int direction);
    void moveSideways(int direction);
    void slide(int direction);

private:
    int count() const { return static_cast<int>(m_list.cands.size()); }
    int pageEnd() const { return m_list.pageStart + m_list.pageSize; }
    std::vector<std::string> texts(int start, int most) const;
    int candidatePageSize(int start) const;
    int prevPageStart(int start) const;
    int lastPageStart() const { return prevPageStart(count()); }

    void openPage(int start, int selection);
    bool moveSelection(int direction);
    void appendOverflow();
    void moveBottomSelection(int direction);
    void scrollBottomForward();
    void scrollBottomBack();

    InputState& m_state;
    CandidateList& m_list;
    RowMeasure m_measure;
};

}  // namespace zavu
