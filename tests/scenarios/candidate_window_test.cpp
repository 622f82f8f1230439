#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"
#include "tools/text_host/candidate_finder.h"

namespace zavu::host {
namespace {

RECT workArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

TEST(CandidateWindow, StaysInsideTheWorkAreaAfterADrag) {
    Scenario scenario;
    scenario.type("nihao");
    const HWND window = findWindow(kCandidateWindowClass);
    ASSERT_TRUE(window);
    drag(window, {20, 10}, {-10, 40});
    scenario.type("<Esc>");

    // The caret goes near the right edge, with the document.
    const RECT area = workArea();
    SetWindowPos(scenario.host().editor().frame(), nullptr, area.right - 150, area.top + 100, 150,
                 200, SWP_NOZORDER | SWP_NOACTIVATE);
    scenario.type("zhongguo");
    const RECT shown = windowRect(window);
    scenario.screenshot("after-a-drag-near-the-right-edge");
    EXPECT_LE(shown.right, area.right);
    EXPECT_GE(shown.left, area.left);
    EXPECT_LE(shown.bottom, area.bottom);
    EXPECT_EQ(scenario.type("<Space>"), "中国");
}

}  // namespace
}  // namespace zavu::host
