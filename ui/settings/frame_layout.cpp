/*
 * Derives the rectangles of the window's fixed parts from the client size and the dpi scale,
 * storing nothing. The parts build on each other: sidebar() bounds the brand, the page rows and
 * content(), title() hangs from content(), and the subtitle and contentTop() follow the title.
 * Changing one constant therefore moves what comes after it.
 */
#include "ui/settings/settings_layout.h"

namespace zavu {
namespace {

constexpr int kSidebarWidth = 190;
constexpr int kSidebarRowPitch = 40;
constexpr int kCaptionHeight = 56;
constexpr int kContentMargin = 28;
constexpr int kTitleRise = 8;
constexpr int kTitleHeight = 34;
constexpr int kSubtitleHeight = 22;
constexpr int kResizeBand = 6;

// 0 in the leading band, 2 in the trailing one, 1 between them.
int bandOf(int position, int length, int band) {
    if (position < band) return 0;
    return position < length - band ? 1 : 2;
}

}  // namespace

RECT FrameLayout::sidebar() const {
    return {0, 0, dpi(kSidebarWidth), client.bottom};
}

RECT FrameLayout::brand() const {
    return {dpi(22), 0, sidebar().right, dpi(kCaptionHeight) + dpi(6)};
}

RECT FrameLayout::sidebarRow(SettingsPage page) const {
    const int firstTop = dpi(kCaptionHeight) + dpi(29);
    const int room = client.bottom - dpi(4) - firstTop;
    // Unscaled, a client 680 high leaves 591 for 11 pages, so the pitch is capped at 40; at 400
    // high it is 311 / 11 = 28.
    const int pitch = std::clamp(room / kSettingsPageCount, dpi(20), dpi(kSidebarRowPitch));
    const int top = firstTop + static_cast<int>(page) * pitch;
    return {dpi(10), top, sidebar().right - dpi(10), top + pitch - dpi(4)};
}

RECT FrameLayout::captionButton(CaptionButton button) const {
    const int width = dpi(46);
    // Close gets 1, the place at the right edge; a button whose value is one lower sits one width
    // further left.
    const int fromRight = static_cast<int>(CaptionButton::Close) - static_cast<int>(button) + 1;
    return rectAt(client.right - dpi(6) - fromRight * width, dpi(5), width, dpi(34));
}

RECT FrameLayout::content() const {
    const int margin = dpi(kContentMargin);
    return inset({sidebar().right, 0, client.right, client.bottom}, margin, margin);
}

RECT FrameLayout::title() const {
    const RECT page = content();
    return rectAt(page.left, dpi(kCaptionHeight) - dpi(kTitleRise), widthOf(page),
                  dpi(kTitleHeight));
}

RECT FrameLayout::subtitle() const {
    const RECT above = title();
    return rectAt(above.left, above.bottom + dpi(2), widthOf(above), dpi(kSubtitleHeight));
}

int FrameLayout::contentTop() const {
    // Unscaled this is 120, 14 below the subtitle, which starts 2 under the title.
    return title().bottom + dpi(kSubtitleHeight) + dpi(16);
}

RECT FrameLayout::toolbarButton(int index) const {
    const RECT page = content();
    const int width = dpi(92);
    const int height = dpi(26);
    return rectAt(page.left + (width + dpi(10)) * index, page.bottom - height, width, height);
}

LRESULT FrameLayout::zoneAt(POINT point) const {
    constexpr LRESULT kZones[3][3] = {{HTTOPLEFT, HTTOP, HTTOPRIGHT},
                                      {HTLEFT, HTCLIENT, HTRIGHT},
                                      {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
    const int band = dpi(kResizeBand);
    const LRESULT zone =
        kZones[bandOf(point.y, client.bottom, band)][bandOf(point.x, client.right, band)];
    // Stops short of the buttons so that they stay HTCLIENT. The resize band wins over the
    // caption, which replaces HTCLIENT alone.
    const bool inCaption =
        point.y < dpi(kCaptionHeight) && point.x < captionButton(CaptionButton::Minimize).left;
    return zone == HTCLIENT && inCaption ? HTCAPTION : zone;
}

RECT initialSettingsBounds(const RECT& workArea, Dpi dpi) {
    // A work area of 1920 x 1040 gives the full 980 x 680, unscaled, at offset 470, 180.
    const int width = std::min(widthOf(workArea) * 92 / 100, dpi(980));
    const int height = std::min(heightOf(workArea) * 88 / 100, dpi(680));
    return rectAt(workArea.left + (widthOf(workArea) - width) / 2,
                  workArea.top + (heightOf(workArea) - height) / 2, width, height);
}

}  // namespace zavu
