#include <gtest/gtest.h>

#include "base/text.h"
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

bool isAbove(const RECT& window, const RECT& caret) {
    return window.bottom <= caret.top;
}

bool isInside(const RECT& window, const RECT& area) {
    return window.left >= area.left && window.top >= area.top && window.right <= area.right &&
           window.bottom <= area.bottom;
}

// Near the bottom of the screen the windows go above the typed line, not over it.
TEST(CandidateWindow, LeavesTheLineInSightNearTheBottomOfTheScreen) {
    std::string rows;
    for (int row = 1; row <= 12; ++row)
        rows += formatText("hao\t行%d\t注%d\t%d\n", row, row, 50 - row);
    struct Case {
        Config config;
        std::string keys;
        const wchar_t* windowClass;
        std::string document;
    };
    const Case cases[] = {
        {{}, "hao", kCandidateWindowClass, "好"},
        // The list takes the candidate window's place, and is taller than it.
        {{}, "hao,", L"ZAVUAuxDictWindow", "行1"},
        // No candidate window before it.
        {{.direct_input_enabled = true}, "app", L"ZAVUAuxDictWindow", "苹果"},
    };
    for (const auto& [config, keys, windowClass, document] : cases) {
        SCOPED_TRACE(keys);
        Scenario scenario({.config = config,
                           .userFiles = {{"douy.txt", rows},
                                         {"en.txt", "apple\t苹果\tn.\t9\napply\t申请\tv.\t5\n"}}});
        const RECT area = workArea();
        SetWindowPos(scenario.host().editor().frame(), nullptr, area.left + 40, area.bottom - 90,
                     500, 90, SWP_NOZORDER | SWP_NOACTIVATE);
        scenario.type(keys);
        const RECT caret = scenario.host().editor().caretRect();
        const HWND window = findWindow(windowClass);
        ASSERT_TRUE(window);
        const RECT shown = windowRect(window);
        scenario.screenshot(formatText("above-the-line-%s", keys.c_str()));
        EXPECT_TRUE(isAbove(shown, caret)) << shown.bottom << " " << caret.top;
        EXPECT_TRUE(isInside(shown, area));
        EXPECT_EQ(scenario.type("<Space>"), document);
    }
}

}  // namespace
}  // namespace zavu::host
