/*
 * Creates real candidate windows and checks where they stand on the primary screen and how they
 * react to the mouse. Positions are given as caret lines: a window belongs under its line, or
 * above it when there is no room. Expected places are therefore computed from the work area of the
 * machine that runs the test. Mouse input is sent through the host helpers in window coordinates.
 */
#include <gtest/gtest.h>

#include "tools/text_host/desktop.h"
#include "ui/candidates/aux_dict_wnd.h"
#include "ui/candidates/cand_wnd.h"
#include "ui/toolkit/screen.h"

namespace zavu {
namespace {

const CandidatePage kPage{.items = {{"你好"}, {"拟好"}}, .totalCount = 2};

// A line 20 pixels high whose window corner, under it, is here.
CaretLine lineAbove(POINT under) {
    return {under, under.y - 20};
}

std::unique_ptr<CandWnd> shownCandWnd() {
    auto window = std::make_unique<CandWnd>();
    EXPECT_TRUE(window->create());
    window->setPosition(lineAbove({100, 100}));
    window->setCandidates(kPage);
    return window;
}

TEST(CandWnd, IgnoresSmallMovesAndStaysInTheWorkArea) {
    const auto window = shownCandWnd();
    // Being 30 pixels off is ignored, 31 is not. The distance counts from where the window stands,
    // not from the last request, or 131 after 130 would be ignored too.
    window->setPosition(lineAbove({104, 130}));
    EXPECT_EQ(cornerOf(window->windowRect()), (POINT{100, 100}));
    window->setPosition(lineAbove({100, 131}));
    EXPECT_EQ(cornerOf(window->windowRect()), (POINT{100, 131}));
}

TEST(CandWnd, GoesAboveALineNearTheBottomAndStaysThereAsItGrows) {
    const auto window = shownCandWnd();
    const RECT area = primaryWorkArea();
    window->setPosition(lineAbove({area.right - 10, area.bottom - 10}));
    EXPECT_EQ(window->windowRect().right, area.right);
    // The line's bottom is 10 above the area's edge and the line is 20 high, so its top, where the
    // window ends, is 30 above the edge.
    EXPECT_EQ(window->windowRect().bottom, area.bottom - 30);
    window->setBottomPanel({BottomPanelMode::BottomLongWords, {"一", "二", "三"}});
    EXPECT_EQ(window->windowRect().bottom, area.bottom - 30);
    EXPECT_GE(window->windowRect().top, area.top);

    // The panel that makes it too tall for the room under a line sends it above the line.
    window->setBottomPanel({});
    // The bare window fits into these 100 pixels, but with the three rows it does not. It then
    // ends at the line's top, 100 + 20 above the edge.
    window->setPosition(lineAbove({100, area.bottom - 100}));
    EXPECT_EQ(window->windowRect().top, area.bottom - 100);
    window->setBottomPanel({BottomPanelMode::BottomLongWords, {"一", "二", "三"}});
    EXPECT_EQ(window->windowRect().bottom, area.bottom - 120);
}

TEST(CandWnd, ADragLeavesRoomForAFullWindowAndStillKeepsItInTheWorkArea) {
    const auto window = shownCandWnd();
    const RECT area = primaryWorkArea();
    window->setPosition(lineAbove({area.right - 300, area.bottom - 100}));
    host::drag(window->hwnd(), {20, 10}, {5, 5});
    // The dragged corner stays 560 from the right and 340 from the bottom, far more than this
    // small window needs, so that it can grow without moving.
    EXPECT_EQ(window->userPos(), (POINT{area.right - 560, area.bottom - 340}));
    EXPECT_EQ(cornerOf(window->windowRect()), window->userPos());

    // setPosition() goes by the line it is given even after a drag.
    window->setPosition(lineAbove({area.right - 10, area.bottom - 10}));
    window->setBottomPanel({BottomPanelMode::BottomLongWords, {"一", "二", "三"}});
    EXPECT_EQ(window->windowRect().right, area.right);
    EXPECT_EQ(window->windowRect().bottom, area.bottom - 30);
    // A line whose top equals its lower end has no height. The window takes the dragged corner,
    // and the open panel fits there.
    window->setPosition({*window->userPos(), window->userPos()->y});
    EXPECT_EQ(cornerOf(window->windowRect()), window->userPos());
}

TEST(CandWnd, KeepsAtLeastOneItemOnAPage) {
    const auto window = shownCandWnd();
    const std::vector<std::string> texts(12, "好");
    // One item counts as fitting even when the room is too narrow, while an empty list gives 0.
    // With plenty of room the limit of 9 holds, although there are 12 texts.
    EXPECT_EQ(window->countFittingItems(texts, 1, 9), 1);
    EXPECT_EQ(window->countFittingItems(texts, 100, 9), 2);
    EXPECT_EQ(window->countFittingItems(texts, 5000, 9), 9);
    EXPECT_EQ(window->countFittingItems({}, 5000, 9), 0);
}

TEST(CandWnd, ACallbackMayThrowOrDestroyTheWindow) {
    auto window = shownCandWnd();
    const HWND handle = window->hwnd();
    // The exception must not leave the click, and the window has to go on working for the next
    // one.
    window->clickCallback = [](int) { throw std::bad_alloc(); };
    host::click(handle, {30, 40});

    // The callback destroys the window in the middle of its own click, so nothing may touch the
    // object after it returns. The handle was saved for the same reason.
    window->clickCallback = [&](int) { window.reset(); };
    host::click(handle, {100, 40});
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_FALSE(anyWindowInUse());
}

TEST(AuxDictWnd, TheMousePagesAndHighlights) {
    AuxDictWnd window;
    ASSERT_TRUE(window.create());
    window.setItems(std::vector<AnnotatedText>(12, {"字", "zì"}));
    window.show();
    // Nine of the twelve rows are shown: 31 + 9 * 30 = 301.
    ASSERT_EQ(sizeOf(window.windowRect()), (SIZE{224, 301}));
    const auto afterClick = [&](POINT point) {
        host::click(window.hwnd(), point);
        return std::pair(window.scrollOffset(), window.selectedRow());
    };
    EXPECT_EQ(afterClick({50, 100}), std::pair(0, 2));
    EXPECT_EQ(afterClick({205, 283}), std::pair(9, 0));
    // The second page holds only three items, so the fourth row is empty and the click changes
    // nothing.
    EXPECT_EQ(afterClick({50, 130}), std::pair(9, 0));
    EXPECT_EQ(afterClick({205, 253}), std::pair(0, 0));
}

// The second press of a double click acts on nothing.
TEST(AuxDictWnd, ADoubleClickPagesOnce) {
    AuxDictWnd window;
    ASSERT_TRUE(window.create());
    // With 30 items there is a third page, so paging twice would show as an offset of 18.
    window.setItems(std::vector<AnnotatedText>(30, {"字", "zì"}));
    window.show();
    host::doubleClick(window.hwnd(), {205, 283});
    EXPECT_EQ(window.scrollOffset(), 9);
    host::doubleClick(window.hwnd(), {50, 100});
    host::doubleClick(window.hwnd(), {205, 253});
    EXPECT_EQ(std::pair(window.scrollOffset(), window.selectedRow()), std::pair(0, 0));
}

TEST(AuxDictWnd, GrowsWhileVisibleAndShrinksOnlyWhenHidden) {
    AuxDictWnd window;
    ASSERT_TRUE(window.create());
    window.moveTo({100, primaryWorkArea().bottom - 61});
    window.show();
    window.setItems(std::vector<AnnotatedText>(3, {std::string(200, 'x'), ""}));
    window.setItems({});
    // Three rows need 31 + 3 * 30 = 121. The size stays although the list has been emptied,
    // because the window is still visible.
    EXPECT_EQ(sizeOf(window.windowRect()), (SIZE{510, 121}));
    // The window was put 61 above the edge, so growing to 121 has to push it up.
    EXPECT_EQ(window.windowRect().bottom, primaryWorkArea().bottom);
    window.hide();
    window.setItems({});
    EXPECT_EQ(sizeOf(window.windowRect()), (SIZE{224, 61}));
}

}  // namespace
}  // namespace zavu
