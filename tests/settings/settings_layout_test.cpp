/*
 * Checks the geometry of the settings window, partly through the fixture's editor and partly by
 * calling the layout functions with numbers. One test goes through sizes, resolutions, schemes and
 * pages and looks for overlaps; the others pin exact measures, the zones of the window frame,
 * option lists in tight places, and scrolling at extreme lengths.
 */
#include "tests/settings/settings_fixture.h"

namespace zavu {
namespace {

using testing::FieldsAre;
using SettingsLayoutTest = SettingsFixture;

std::vector<RECT> everythingOn(const SettingsLayout& layout) {
    std::vector<RECT> rects = {layout.list.area, layout.frame.subtitle()};
    for (int page = 0; page < kSettingsPageCount; ++page) {
        rects.push_back(layout.frame.sidebarRow(SettingsPage{page}));
    }
    for (const ItemLayout& item : layout.items) {
        rects.insert(rects.end(), {item.label, item.control, item.shorthand});
    }
    for (const KeyLayout& key : layout.keys) rects.push_back(key.area);
    for (int button = 0; button < layout.toolbarButtons; ++button) {
        rects.push_back(layout.frame.toolbarButton(button));
    }
    // Parts that a page or an item does not have are empty rectangles. They take no room and are
    // dropped.
    std::erase_if(rects, [](const RECT& rect) { return IsRectEmpty(&rect); });
    return rects;
}

void expectApartAndInside(const std::vector<RECT>& rects, const RECT& client) {
    for (auto rect = rects.begin(); rect != rects.end(); ++rect) {
        RECT common;
        // A rectangle lies inside the client area exactly when cutting it to that area changes
        // nothing.
        IntersectRect(&common, &*rect, &client);
        EXPECT_TRUE(EqualRect(&common, &*rect)) << "cut off at " << rect->left << "," << rect->top;
        // Comparing only with earlier rectangles covers each pair once and never a rectangle with
        // itself. Shared edges do not count as overlap.
        for (auto other = rects.begin(); other != rect; ++other) {
            EXPECT_FALSE(IntersectRect(&common, &*rect, &*other))
                << "overlap at " << common.left << "," << common.top;
        }
    }
}

TEST_F(SettingsLayoutTest, NothingIsCutOffOrCoveredAtAnySize) {
    for (const Dpi dpi : {Dpi{96}, Dpi{120}, Dpi{144}}) {
        for (const SIZE size : {SIZE{720, 520}, SIZE{900, 590}, SIZE{980, 680}}) {
            editor.resize({{0, 0, dpi(size.cx), dpi(size.cy)}, dpi});
            for (const ShuangpinScheme scheme : {ShuangpinScheme::B, ShuangpinScheme::C}) {
                config.shuangpin_scheme = scheme;
                for (int page = 0; page < kSettingsPageCount; ++page) {
                    SCOPED_TRACE(formatText("page %d, %ld wide, %d dpi", page, size.cx, dpi.value));
                    // The scheme was written straight into config, so the page is switched after
                    // that, for the view to be laid out with it.
                    editor.switchPage(SettingsPage{page});
                    expectApartAndInside(everythingOn(view().layout), view().layout.frame.client);
                }
            }
        }
    }
}

TEST_F(SettingsLayoutTest, UsualSizeHasTheDesignedMeasures) {
    const FrameLayout frame = view().layout.frame;
    EXPECT_THAT(frame.sidebarRow(SettingsPage::General), FieldsAre(10, 85, 180, 121));
    EXPECT_THAT(frame.captionButton(CaptionButton::Minimize), FieldsAre(836, 5, 882, 39));
    // The window becomes 942 by 640 here, less than the usual 980 by 680, and is centred: 41
    // pixels are free on either side and 44 above and below.
    EXPECT_THAT(initialSettingsBounds({0, 0, 1024, 728}, {}), FieldsAre(41, 44, 983, 684));

    config.shuangpin_scheme = ShuangpinScheme::B;
    editor.switchPage(SettingsPage::Shuangpin);
    EXPECT_THAT(view().layout.items[3].control, FieldsAre(745, 211, 779, 229));
    EXPECT_THAT(view().layout.keys.front().area, FieldsAre(218, 338, 286, 396));
    editor.switchPage(SettingsPage::AuxDicts);
    EXPECT_THAT(view().layout.list.area, FieldsAre(218, 172, 952, 604));
}

TEST(SettingsFrame, EdgesResizeAndTheTopStripMoves) {
    const FrameLayout frame{.client = {0, 0, 980, 680}};
    // The border is 6 pixels wide: 974 is 980 - 6 and 674 is 680 - 6. The strip that moves the
    // window ends at y = 56, and it leaves out the minimize button, which begins at x = 836.
    const std::pair<POINT, LRESULT> cases[] = {{{5, 5}, HTTOPLEFT},      {{974, 300}, HTRIGHT},
                                               {{0, 679}, HTBOTTOMLEFT}, {{500, 674}, HTBOTTOM},
                                               {{100, 55}, HTCAPTION},   {{100, 56}, HTCLIENT},
                                               {{836, 20}, HTCLIENT}};
    for (const auto& [point, zone] : cases) EXPECT_EQ(frame.zoneAt(point), zone) << point.x;
}

TEST(SettingsOptionList, OpensWhereThereIsRoomAndShrinksToIt) {
    const FrameLayout frame{.client = {0, 0, 720, 448}};
    // Three rows of 30 and 8 of padding make 98, starting 2 pixels under the control: 154 to 252.
    EXPECT_THAT(layoutOptionList(frame, {378, 120, 568, 152}, 3).area,
                FieldsAre(378, 154, 568, 252));
    // Under the control the list would reach 434 + 98 = 532, past 448, so it ends 2 pixels above
    // it. It also moves left until its right edge is at 720 - 6 = 714.
    EXPECT_THAT(layoutOptionList(frame, {600, 400, 790, 432}, 3).area,
                FieldsAre(524, 300, 714, 398));

    // From 242 to 442 there are 200 pixels, and 12 rows shrink to (200 - 8) / 12 = 16 each. Rows
    // get no lower than that, so of 20 options only 12 are laid out.
    const RECT middle{378, 208, 568, 240};
    EXPECT_THAT(layoutOptionList(frame, middle, 12).rows.back(), FieldsAre(382, 422, 564, 438));
    EXPECT_EQ(layoutOptionList(frame, middle, 20).rows.size(), 12u);
}

TEST(SettingsList, ThumbSpansTheTrackOfAVeryLongList) {
    // Position times rows is 1400 * 3,000,000, which no longer fits 32 bits.
    const ListLayout list{.area = {0, 0, 700, 1404}, .rowCount = 3'000'000};
    EXPECT_EQ(list.scrollRowForThumbAt(1400), list.maxScrollRow());
    EXPECT_EQ(list.thumb(list.maxScrollRow()).bottom, list.scrollbar().bottom);
    EXPECT_EQ(list.scrollRowForThumbAt(0), 0);
}

}  // namespace
}  // namespace zavu
