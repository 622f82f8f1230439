/*
 * Checks how the pager splits candidates into pages of varying length and keeps the selection
 * visible. The real text measuring is replaced by countFitting, which makes page borders easy to
 * work out by hand. The pager works on the fixture's state, and once the bottom panel has rows,
 * the same calls move through those instead.
 */
#include "engine/candidate_pager.h"

#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

using testing::ElementsAre;

// A row holds four letters.
int countFitting(std::span<const std::string> texts) {
    std::size_t count = 0;
    while (count < texts.size() && join(texts.first(count + 1)).size() <= 4) ++count;
    return static_cast<int>(count);
}

class CandidatePagerTest : public EngineTest {
protected:
    CandidatePagerTest() {
        for (const char* text : {"a", "b", "c", "d", "eee", "too wide", "g"}) {
            state.list.cands.push_back(userCreatedCandidate(text, "", 1, 0));
        }
        pager.firstPage();
    }

    CandidatePager pager{state, countFitting};
};

TEST_F(CandidatePagerTest, PagesHoldWhatFitsAndAtLeastOne) {
    std::vector<std::string> pages;
    // Going back from the first page wraps to the last, so the pages appear in reverse order.
    for (int turn = 0; turn < 4; ++turn) {
        pager.prevPage();
        pages.push_back(join(pager.pageTexts()));
    }
    EXPECT_THAT(pages, ElementsAre("g", "too wide", "eee", "abcd"));
}

TEST_F(CandidatePagerTest, TheSelectionIsAlwaysOnThePage) {
    for (int press = 0; press < 4; ++press) pager.slide(1);
    // The selection moves from "a" to "eee", and the page shifts just enough to show it: "d" and
    // "eee" fill the four letters.
    EXPECT_THAT(pager.pageTexts(), ElementsAre("d", "eee"));
    EXPECT_EQ(state.list.selection, 4);

    g_config.tone_bucket = 1;
    state.list.selection = state.list.defaultSelection = 6;
    pager.firstPage();
    // The first page ends at index 3, so the default selection of 6 is pulled back to it.
    EXPECT_EQ(state.list.selection, 3);
}

TEST_F(CandidatePagerTest, TheBottomPanelFollowsAndShowsItsSelectedRow) {
    BottomPanel& panel = state.panel;
    panel.setBottomItems(std::vector<std::string>(30, "row"));
    for (int press = 0; press < 10; ++press) pager.slide(1);
    // Ten steps select row 10, which is 9 + 1 in pages of nine.
    EXPECT_EQ(std::pair(panel.bottomScroll, panel.bottomSelection), std::pair(9, 1));

    std::vector<int> firstRows;
    for (int turn = 0; turn < 3; ++turn) {
        pager.nextPage();
        firstRows.push_back(panel.bottomScroll);
    }
    pager.prevPage();
    firstRows.push_back(panel.bottomScroll);
    // The page at 27 exists only because the three rows beyond the first 27 are brought in on the
    // way. After it the pages wrap to 0, and back again.
    EXPECT_THAT(firstRows, ElementsAre(18, 27, 0, 27));
}

}  // namespace
}  // namespace zavu
