#include "engine/candidate_pager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/candidate_display.h"
#include "engine/key_rules.h"

namespace zavu {
namespace {

constexpr int kBlock = BottomPanel::kVisibleRows;

int rowCount(const BottomPanel& panel) {
    return static_cast<int>(panel.bottomItems.size());
}

}  // namespace

std::optional<RowPosition> stepRow(RowPosition from, int distance, int rowCount) {
    const int row = from.scroll + from.selected + distance;
    if (row < 0 || row >= rowCount) return std::nullopt;
    return RowPosition{row - row % kBlock, row % kBlock};
}

std::optional<int> itemInSight(int first, int shown, int item) {
    if (item < 0 || item >= shown) return std::nullopt;
    return first + item;
}

std::optional<int> candidateOnPage(const CandidateList& list, int item) {
    if (!list.candsShown) return std::nullopt;
    const int onPage =
        std::min(list.pageSize, static_cast<int>(std::ssize(list.cands)) - list.pageStart);
    return itemInSight(list.pageStart, onPage, item);
}

void CandidatePager::firstPage() {
    const bool proposed = g_config.tone_bucket == 1 && m_list.defaultSelection >= 0;
    openPage(0, proposed ? m_list.selection : 0);
}

void CandidatePager::nextPage() {
    if (count() == 0) return;
    if (pageEnd() >= count()) appendOverflow();
    nextPageOfCandidatesOnly();
    scrollBottomForward();
}

void CandidatePager::prevPage() {
    const int start = m_list.pageStart == 0 ? lastPageStart() : prevPageStart(m_list.pageStart);
    openPage(start, start);
    scrollBottomBack();
}

void CandidatePager::nextPageOfCandidatesOnly() {
    const int start = pageEnd() < count() ? pageEnd() : 0;
    openPage(start, start);
}

void CandidatePager::selectFirst() {
    openPage(0, 0);
}

void CandidatePager::selectLast() {
    openPage(lastPageStart(), count() - 1);
}

void CandidatePager::tab(int direction) {
    if (moveSelection(direction)) {
        if (m_list.selection < m_list.pageStart) {
            prevPage();
        } else if (m_list.selection >= pageEnd()) {
            nextPage();
        }
    }
    moveBottomSelection(direction);
}

void CandidatePager::moveSideways(int direction) {
    if (!moveSelection(direction)) return;
    if (m_list.selection < m_list.pageStart) {
        openPage(prevPageStart(m_list.pageStart), m_list.selection);
    } else if (m_list.selection >= pageEnd()) {
        nextPage();
    }
}

void CandidatePager::slide(int direction) {
    if (moveSelection(direction)) {
        // A wide candidate may push more than one off the other end.
        int start = std::min(m_list.pageStart, m_list.selection);
        while (m_list.selection >= start + candidatePageSize(start)) ++start;
        openPage(start, m_list.selection);
    }
    moveBottomSelection(direction);
}

std::vector<std::string> CandidatePager::texts(int start, int most) const {
    std::vector<std::string> shown;
    for (int index = start; index < std::min(start + most, count()); ++index) {
        shown.push_back(candidateDisplayText(m_state, index));
    }
    return shown;
}

int CandidatePager::candidatePageSize(int start) const {
    return std::max(m_measure(texts(start, pageLimit())), 1);
}

int CandidatePager::prevPageStart(int start) const {
    int previous = 0;
    for (int next = 0; next < start; next += candidatePageSize(next)) previous = next;
    return previous;
}

void CandidatePager::openPage(int start, int selection) {
    m_list.pageStart = start;
    m_list.pageSize = candidatePageSize(start);
    m_list.selection = std::clamp(selection, start, pageEnd() - 1);
}

bool CandidatePager::moveSelection(int direction) {
    const int target = m_list.selection + direction;
    if (target < 0 || target >= count()) return false;
    m_list.selection = target;
    return true;
}

void CandidatePager::appendOverflow() {
    if (m_list.overflowCands.empty()) return;
    std::ranges::move(m_list.overflowCands, std::back_inserter(m_list.cands));
    m_list.overflowCands.clear();
    debugLog("nextPage: overflow appended → %zu total cands", m_list.cands.size());
}

void CandidatePager::moveBottomSelection(int direction) {
    BottomPanel& panel = m_state.panel;
    const auto row =
        stepRow({panel.bottomScroll, panel.bottomSelection}, direction, rowCount(panel));
    if (!row) return;
    panel.setBottomScroll(row->scroll);
    panel.setBottomSelection(row->selected);
}

void CandidatePager::scrollBottomForward() {
    BottomPanel& panel = m_state.panel;
    const int next = panel.bottomScroll + kBlock;
    if (next >= rowCount(panel)) panel.expandBottomOverflow();
    panel.setBottomScroll(next < rowCount(panel) ? next : 0);
}

void CandidatePager::scrollBottomBack() {
    BottomPanel& panel = m_state.panel;
    const int lastBlock = std::max(rowCount(panel) - 1, 0) / kBlock * kBlock;
    panel.setBottomScroll(panel.bottomScroll < kBlock ? lastBlock : panel.bottomScroll - kBlock);
}

}  // namespace zavu
