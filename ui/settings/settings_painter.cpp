#include "ui/settings/settings_painter.h"

#include "ui/settings/control_painter.h"
#include "ui/settings/page_items.h"

namespace zavu {
namespace {

using Part = SettingsHit::Part;

bool isUnderMouse(const SettingsView& view, Part part, int index) {
    return view.hover.part == part && view.hover.index == index;
}

void paintSidebar(const SettingsSurface& surface, const SettingsView& view) {
    const SettingsColours& colours = surface.colours;
    const FrameLayout& frame = view.layout.frame;
    const RECT sidebar = frame.sidebar();
    fillRect(surface.dc, sidebar, colours.sidebarBackground);
    fillRect(surface.dc, {sidebar.right - 1, 0, sidebar.right, sidebar.bottom}, colours.border);
    drawText(surface.dc, "岚杏拼音", frame.brand(), surface.fonts.brand.get(), colours.titleText,
             kTopLeft | DT_BOTTOM);

    for (int index = 0; index < kSettingsPageCount; ++index) {
        const SettingsPage page{index};
        const RECT row = frame.sidebarRow(page);
        const bool current = page == view.page;
        if (current) {
            surface.roundFill(row, 8, colours.sidebarSelected);
            const RECT bar = rectAt(row.left, row.top, surface.dpi(3), heightOf(row));
            fillRect(surface.dc, inset(bar, 0, surface.dpi(9)), colours.accent);
        } else if (isUnderMouse(view, Part::Sidebar, index)) {
            surface.roundFill(row, 8, colours.hoverFill);
        }
        surface.labelText(pageHeading(page).name, surface.indented(row, 36, 0),
                          current ? colours.accent : colours.sidebarText, kMiddleLeft);
    }
}

void paintHeading(const SettingsSurface& surface, const SettingsView& view) {
    const FrameLayout& frame = view.layout.frame;
    const PageHeading heading = pageHeading(view.page);
    drawText(surface.dc, heading.name, frame.title(), surface.fonts.title.get(),
             surface.colours.titleText, kTopLeft);
    // A notice is for the user to act on, and the page says what it is without its subtitle.
    if (!view.notice.empty()) {
        surface.labelText(view.notice, frame.subtitle(), surface.colours.text, kTopLeft);
    } else {
        surface.labelText(heading.subtitle, frame.subtitle(), surface.colours.secondaryText,
                          kTopLeft);
    }
}

void paintSummary(const SettingsSurface& surface, const ListSummary& summary, const RECT& list) {
    const int lineHeight = surface.dpi(22);
    int top = list.top - surface.dpi(46);
    for (const std::string& line : summary.lines) {
        surface.labelText(
            line, rectAt(list.left, top, widthOf(list), lineHeight),
            summary.callsForAction ? surface.colours.text : surface.colours.secondaryText,
            kMiddleLeft | DT_NOCLIP);
        top += lineHeight;
    }
}

void paintList(const SettingsSurface& surface, const SettingsView& view) {
    const SettingsColours& colours = surface.colours;
    const ListLayout& layout = view.layout.list;
    if (IsRectEmpty(&layout.area)) return;
    paintSummary(surface, view.list->summary(), layout.area);
    surface.roundBox(layout.area, kCornerRadius, colours.fieldBackground, colours.border);

    const bool scrolls = layout.maxScrollRow() > 0;
    // Asked of the list itself, which a running command may have shortened since the layout.
    const int end = std::min(view.scrollRow + layout.visibleRows(), view.list->rowCount());
    for (int row = view.scrollRow; row < end; ++row) {
        const RECT rect = layout.visibleRow(row - view.scrollRow);
        const bool selected = row == view.selectedRow;
        if (selected) surface.roundFill(rect, 4, colours.hoverFill);
        surface.controlText(view.list->rowText(row), surface.indented(rect, 10, scrolls ? 18 : 8),
                            selected ? colours.accent : colours.text, kMiddleLeftClipped);
    }
    if (scrolls) {
        surface.roundFill(layout.scrollbar(), 4, colours.border);
        surface.roundFill(layout.thumb(view.scrollRow), 4, colours.secondaryText);
    }
}

void paintToolbar(const SettingsSurface& surface, const SettingsView& view) {
    const FrameLayout& frame = view.layout.frame;
    const auto labels = view.list->toolbar();
    surface.roundFill(frame.toolbarButton(0), kCornerRadius, surface.colours.accent);
    surface.controlText(labels[0], frame.toolbarButton(0), kWhite, kCentred);
    for (int button = 1; button < std::ssize(labels); ++button) {
        paintButton(surface, frame.toolbarButton(button), labels[button],
                    isUnderMouse(view, Part::Toolbar, button));
    }
}

void paintPage(const SettingsSurface& surface, const SettingsView& view, const Config& config) {
    paintHeading(surface, view);
    for (int index = 0; index < std::ssize(view.items); ++index) {
        const bool hover = isUnderMouse(view, Part::Control, index);
        paintItem(surface, view.items[index], view.layout.items[index],
                  hover ? std::optional(view.hover.option) : std::nullopt);
    }
    if (view.list) {
        paintList(surface, view);
        paintToolbar(surface, view);
    }
    for (const KeyLayout& key : view.layout.keys) {
        paintKey(surface, key.area, keyLegend(config, key.key));
    }
}

void paintCaptionGlyph(const SettingsSurface& surface, CaptionButton button, POINT centre,
                       COLORREF colour, bool maximized) {
    const HDC dc = surface.dc;
    const int reach = surface.dpi(5);
    const RECT box = rectAt(centre.x - reach, centre.y - reach, 2 * reach + 1, 2 * reach + 1);
    const auto outline = [&](const RECT& rect) { fillRoundRect(dc, rect, 0, kNoColour, colour); };
    if (button == CaptionButton::Minimize) {
        drawLine(dc, {box.left, centre.y}, {box.right, centre.y}, colour);
    } else if (button == CaptionButton::Close) {
        drawLine(dc, {box.left, box.top}, {box.right, box.bottom}, colour);
        drawLine(dc, {box.right - 1, box.top}, {box.left - 1, box.bottom}, colour);
    } else if (maximized) {
        const int shift = surface.dpi(3);
        outline({box.left + shift, box.top, box.right, box.bottom - shift});
        outline({box.left, box.top + shift, box.right - shift, box.bottom});
    } else {
        outline(box);
    }
}

void paintCaptionButtons(const SettingsSurface& surface, const SettingsView& view, bool maximized) {
    const SettingsColours& colours = surface.colours;
    for (const CaptionButton button : kCaptionButtons) {
        const RECT rect = view.layout.frame.captionButton(button);
        const bool hover = isUnderMouse(view, Part::Caption, static_cast<int>(button));
        const bool alarming = hover && button == CaptionButton::Close;
        if (hover)
            fillRect(surface.dc, rect,
                     alarming ? colours.closeHoverFill : colours.captionHoverFill);
        paintCaptionGlyph(surface, button, centreOf(rect), alarming ? kWhite : colours.text,
                          maximized);
    }
}

}  // namespace

void paintSettings(const SettingsSurface& surface, const SettingsView& view, const Config& config,
                   bool maximized) {
    fillRect(surface.dc, view.layout.frame.client, surface.colours.panel);
    paintSidebar(surface, view);
    paintPage(surface, view, config);
    if (view.openDropdown)
        paintOptionList(surface, view.items[*view.openDropdown], view.optionList);
    paintCaptionButtons(surface, view, maximized);
    // Without a frame or a shadow, a white window would have no edge against a white document.
    if (!maximized) {
        surface.roundBox(view.layout.frame.client, kSettingsCornerRadius, kNoColour,
                         surface.colours.border);
    }
}

}  // namespace zavu
