/*
 * Checks the geometry behind the candidate window, the soft keyboard and the board by calling
 * layout functions with numbers; the tests create no window. Most go through a table of cases with
 * the expected result beside the input. Layout and hit testing are checked against each other: a
 * point inside a rectangle that was laid out must lead back to the same item, and the limits on
 * sizes, scrolling and placement are tried right at their edges.
 */
#include <gtest/gtest.h>

#include "ui/board/board_layout.h"
#include "ui/candidates/cand_layout.h"
#include "ui/keyboard/keyboard_geometry.h"

namespace zavu {
namespace {

using enum BottomPanelMode;

// Only BottomPairs fills the pairs, while the plain items are filled in every mode, BottomNone
// included.
BottomPanel panelOf(BottomPanelMode mode, int rows, int scroll = 0) {
    return {.bottomMode = mode,
            .bottomItems = std::vector<std::string>(rows, "词"),
            .bottomPairs = std::vector<AnnotatedText>(mode == BottomPairs ? rows : 0),
            .bottomScroll = scroll};
}

TEST(CandLayout, HeightFollowsTheVisibleRows) {
    // A panel takes 70 pixels and 30 for each visible row. Nine initials stand in three rows, 70 +
    // 3 * 30 = 160, and 27 specials in nine, 340. Scrolling counts too: 12 pairs from the 9th on
    // leave three rows. With no row left it is 62, as for an empty panel.
    const std::pair<BottomPanel, int> cases[] = {
        {panelOf(BottomNone, 5), 61},       {panelOf(BottomLongWords, 0), 62},
        {panelOf(BottomInitial, 9), 160},   {panelOf(BottomSpecial, 27), 340},
        {panelOf(BottomPairs, 12, 9), 160}, {panelOf(BottomLongWords, 3, 9), 62},
    };
    for (const auto& [panel, height] : cases) EXPECT_EQ(calcHeight(panel), height);
}

TEST(CandLayout, WidthFitsTheWiderOfRowAndPanelWithinTheRoomLeft) {
    const std::vector items = {200, 87};
    // 280 is the least width when nothing is shown.
    EXPECT_EQ(calcWidth({}, {}, {}), 280);
    EXPECT_EQ(calcWidth(items, {}, {}), 328);
    // The panel's 300 outweighs the items' 200 + 87, so it decides the width.
    EXPECT_EQ(calcWidth(items, 300, {}), 416);
    EXPECT_EQ(calcWidth(items, 300, 205), 200);
    // A negative room sets no limit: the result is the same 328 as with none.
    EXPECT_EQ(calcWidth(items, {}, -30), 328);
}

TEST(CandLayout, AWindowIsPlacedWhollyInsideTheWorkArea) {
    constexpr RECT area{0, 0, 920, 700};
    constexpr SIZE window{306, 61};
    // Right and bottom limits are the area less the window: 920 - 306 = 614 and 700 - 61 = 639.
    const std::pair<POINT, POINT> cases[] = {
        {{300, 200}, {300, 200}}, {{800, 100}, {614, 100}}, {{100, 690}, {100, 639}},
        {{-20, -5}, {0, 0}},      {{900, 690}, {614, 639}},
    };
    for (const auto& [wanted, placed] : cases) EXPECT_EQ(keepInside(wanted, window, area), placed);
    // Too big for the area, it shows its top left corner.
    EXPECT_EQ(keepInside({500, 500}, {1000, 800}, area), (POINT{0, 0}));
}

TEST(CandLayout, AWindowThatDoesNotFitUnderTheLineGoesAboveIt) {
    constexpr RECT area{0, 0, 920, 620};
    struct Case {
        CaretLine line;
        SIZE window;
        POINT placed;
    };
    // Each line is written as its lower corner and then its top. For the line from 465 to 490, a
    // window of 340 would reach 830, past 620, so it starts at 465 - 340 = 125. For the line from
    // 310 to 330, neither the 290 below nor the 310 above holds 400; above is roomier, and 310 -
    // 400 is raised to 0.
    const Case cases[] = {
        // Under the line when it fits there, even just.
        {{{40, 100}, 80}, {470, 340}, {40, 100}},
        {{{40, 280}, 260}, {470, 340}, {40, 280}},
        // Above it, with its bottom edge at the line's top, when it does not.
        {{{40, 490}, 465}, {470, 340}, {40, 125}},
        {{{40, 490}, 465}, {470, 61}, {40, 490}},
        {{{700, 600}, 580}, {306, 61}, {614, 519}},
        // Too tall for either side: the side with more room, within the area.
        {{{40, 330}, 310}, {470, 400}, {40, 0}},
        {{{40, 250}, 230}, {470, 400}, {40, 220}},
        // A point that stands for no line: moved up only as far as it has to.
        {{{40, 600}, 600}, {470, 61}, {40, 539}},
        // A line below the work area, as of a window that reaches past it.
        {{{40, 700}, 680}, {224, 301}, {40, 319}},
    };
    for (const auto& [line, window, placed] : cases) {
        EXPECT_EQ(placeBesideLine(line, window, area), placed) << line.under.y << ' ' << window.cy;
    }
}

TEST(CandLayout, ClicksFollowASqueezedRow) {
    const std::vector items = {100, 100, 200};
    // At half scale the widths are 50, 50 and 100. The items therefore begin at 8, 58 and 108 and
    // the row ends before 208; vertically it takes clicks from 26 to 55.
    const CandidateRow half = layoutCandidateRow(items, 242);
    const std::pair<POINT, std::optional<int>> cases[] = {
        {{7, 40}, {}},  {{8, 40}, 0},    {{57, 26}, 0},  {{58, 55}, 1},
        {{207, 40}, 2}, {{208, 40}, {}}, {{30, 25}, {}}, {{30, 56}, {}},
    };
    for (const auto& [point, index] : cases) {
        EXPECT_EQ(candidateAt(point, half), index) << point.x << ',' << point.y;
    }
    // The scale stops at 0.4, even though 400 pixels of items do not fit into 50 that way.
    EXPECT_FLOAT_EQ(layoutCandidateRow(items, 50).scale, 0.4f);
}

TEST(CandLayout, OnlyVisibleOneColumnRowsTakeClicks) {
    // Eleven rows scrolled by nine leave two. The result counts from the first visible row, so 0
    // stands for the tenth word. The rows are 30 high and start at y = 58.
    const BottomPanel lastPage = panelOf(BottomLongWords, 11, 9);
    EXPECT_EQ(panelRowAt({50, 57}, lastPage), std::nullopt);
    EXPECT_EQ(panelRowAt({50, 58}, lastPage), 0);
    EXPECT_EQ(panelRowAt({50, 89}, lastPage), 1);
    EXPECT_EQ(panelRowAt({50, 119}, lastPage), std::nullopt);
    EXPECT_EQ(panelRowAt({50, 70}, panelOf(BottomPairs, 3)), std::nullopt);
    EXPECT_EQ(panelRowAt({50, 70}, panelOf(BottomNone, 3)), std::nullopt);
}

TEST(KeyboardLayouts, PhysicalKeysFindTheirCharacters) {
    struct Case {
        int layout;
        UINT key;
        bool shifted;
        wchar_t character;
    };
    // A 0 means that the key has no character in that layout: VK_OEM_5 has none in layout 0 but
    // has one in layout 6.
    const Case cases[] = {
        {0, VK_OEM_3, false, L'`'}, {0, 'Q', true, L'Q'},    {0, VK_OEM_7, true, L'"'},
        {0, VK_OEM_2, false, L'/'}, {0, VK_OEM_5, false, 0}, {6, VK_OEM_5, false, L'ン'},
        {3, VK_OEM_3, false, 0},    {3, 'Q', true, 0},       {4, 'T', false, 0},
        {10, 'Q', true, L'₽'},    {10, 'W', true, 0},      {13, 'O', true, L'ㅒ'},
    };
    for (const auto& [layout, key, shifted, character] : cases) {
        EXPECT_EQ(softKeyChar(kKeyboardLayouts[layout], softKeyOfVirtualKey(key).value(), shifted),
                  character)
            << "layout " << layout << ", key " << key;
    }
    EXPECT_FALSE(softKeyOfVirtualKey(VK_SPACE));
}

TEST(KeyboardGeometry, EveryLiveKeyAndButtonCanBeHitAtAnyDpi) {
    for (const Dpi dpi : {Dpi{96}, Dpi{120}, Dpi{144}, Dpi{240}}) {
        const RECT window{0, 0, dpi(600), dpi(274)};
        const KeyboardGeometry geometry = layoutSoftKeyboard(window.right, dpi);
        const KeyboardLayout& layout = kKeyboardLayouts[0];
        for (int key = 0; key < kSoftKeyCount; ++key) {
            const RECT& rect = geometry.keys[key];
            EXPECT_TRUE(isInside({rect.right, rect.bottom}, window));
            // The key labelled with a backslash has no character in layout 0, so hitting it counts
            // as no hit.
            EXPECT_EQ(geometry.hitTest(centreOf(rect), layout),
                      softKeyLabel(key) == L'\\' ? KeyboardHit{} : KeyboardHit{key});
        }
        for (const RECT& rect : geometry.buttons) {
            EXPECT_TRUE(isInside({rect.right, rect.bottom}, window));
            const auto button = std::get<KeyboardButton>(geometry.hitTest(centreOf(rect), layout));
            // Comparing addresses shows that the button found is this very one, not another with
            // an equal rectangle.
            EXPECT_EQ(&geometry[button], &rect);
        }
    }
}

BoardLayout boardOf(BoardTab tab, int entries) {
    return computeBoardLayout({520, 420}, Dpi{}, tab, entries);
}

TEST(BoardLayout, TheGridMakesRoomForTheScrollBar) {
    EXPECT_EQ(boardOf(BoardTab::Snippets, 3).metrics.cell, (SIZE{161, 69}));
    const BoardLayout few = boardOf(BoardTab::Symbols, 10);
    EXPECT_EQ(few.metrics.cell, (SIZE{50, 50}));
    EXPECT_FALSE(few.thumb(0));
    // Without a scroll bar, its place must not react.
    EXPECT_EQ(few.hitTest(centreOf(few.scrollBar), 0).part, BoardHit::Part::Nothing);

    const BoardLayout many = boardOf(BoardTab::Symbols, 123);
    // Cells shrink from 50 to 49 to make room for the bar.
    EXPECT_EQ(many.metrics.cell, (SIZE{49, 49}));
    EXPECT_EQ(many.cell(122, many.maxScroll()).bottom, many.grid.bottom);
    // Scrolled by 55 pixels, the first column at this height shows the second row. It starts with
    // cell 9, as a row has nine.
    EXPECT_EQ(many.hitTest({20, 80}, 55).index, 9);
    // A cell that has scrolled under the tabs is out of reach.
    EXPECT_EQ(many.hitTest({20, 73}, 30).part, BoardHit::Part::Nothing);
}

TEST(BoardLayout, TheThumbSpansTheTrackHoweverLongTheList) {
    // In proportion to five million entries the thumb would vanish, so it is at least 20 high. It
    // still has to touch both arrows at the ends, and positions outside the track are clamped.
    for (const int entries : {123, 5'000'000}) {
        const BoardLayout board = boardOf(BoardTab::Emoji, entries);
        EXPECT_EQ(board.thumb(0)->top, board.upArrow.bottom);
        EXPECT_EQ(board.thumb(board.maxScroll())->bottom, board.downArrow.top);
        EXPECT_GE(heightOf(*board.thumb(0)), 20);
        EXPECT_EQ(board.scrollForThumbAt(-100), 0);
        EXPECT_EQ(board.scrollForThumbAt(1000), board.maxScroll());
    }
}

TEST(BoardLayout, OpensAtTheRightHalfwayDown) {
    const RECT board = placeBoard({0, 0, 1600, 960}, Dpi{});
    // The margin on the right is 1600 - 520 - 1056 = 24, and the top is (960 - 420) / 2 = 270.
    EXPECT_EQ(cornerOf(board), (POINT{1056, 270}));
    EXPECT_EQ(sizeOf(board), (SIZE{520, 420}));
    // This area is only 300 high. Centring would put the top at -20, above the area, so it is held
    // at 40.
    EXPECT_EQ(placeBoard({0, 40, 1600, 340}, Dpi{}).top, 40);
}

TEST(BoardLayout, ItsBottomEdgeIsDraggedWithinLimitsAndTheWorkArea) {
    struct Case {
        int top, height, travelled, workAreaBottom;
        Dpi dpi;
        SIZE size;
    };
    // The wanted height is height plus travelled, held between 200 and 900: 420 - 400 = 20 becomes
    // 200, and 1220 becomes 900. The work area then limits it further, as in 800 - 100 = 700. At
    // 144 dpi the measures grow by half, so 520 becomes 780 and the least height 300.
    const Case cases[] = {
        {100, 420, -400, 1000, {}, {520, 200}},
        {100, 420, 800, 1100, {}, {520, 900}},
        {100, 420, 800, 800, {}, {520, 700}},
        {700, 200, 200, 1000, {}, {520, 300}},
        // Less room below than the shortest board: the bottom edge still stops at the work area.
        {850, 420, 0, 1000, {}, {520, 150}},
        {850, 200, 100, 1000, {}, {520, 150}},
        // A board that lies below the work area keeps its title band, to be dragged back by.
        {1010, 420, 0, 1000, {}, {520, 46}},
        {100, 600, -300, 1600, {144}, {780, 300}},
    };
    for (const auto& [top, height, travelled, bottom, dpi, size] : cases) {
        SCOPED_TRACE(testing::Message() << top << " " << height << " " << travelled);
        EXPECT_EQ(resizeBoard(rectAt(1000, top, dpi(520), height), travelled, bottom, dpi), size);
    }
}

}  // namespace
}  // namespace zavu
