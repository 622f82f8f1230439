#include "ui/settings/control_painter.h"

#include "ui/toolkit/fonts.h"

namespace zavu {
namespace {

constexpr int kBoxRadius = 7;

int controlTextWidth(const SettingsSurface& surface, std::string_view text) {
    return textWidth(surface.dc, surface.fonts.control.get(), text);
}

void paintNote(const SettingsSurface& surface, std::string_view note, const RECT& beside, int gap) {
    const RECT box = rectAt(beside.right + surface.dpi(gap), beside.top,
                            controlTextWidth(surface, note), heightOf(beside));
    surface.controlText(note, box, surface.colours.secondaryText, kMiddleLeft | DT_NOCLIP);
}

void paintSectionHeader(const SettingsSurface& surface, std::string_view title, RECT rect) {
    rect.bottom -= surface.dpi(6);
    surface.controlText(title, rect, surface.colours.accent, kTopLeft | DT_BOTTOM);
    const int left = rect.left + controlTextWidth(surface, title) + surface.dpi(10);
    const int y = rect.bottom - surface.dpi(8);
    drawLine(surface.dc, {left, y}, {rect.right, y}, surface.colours.border);
}

void paintSwitch(const SettingsSurface& surface, const RECT& rect, bool on, int knobMargin) {
    const COLORREF track = on ? surface.colours.accent : surface.colours.border;
    drawSmooth(surface.dc, rect, surface.dpi, surface.colours.panel,
               [&](HDC canvas, POINT centre, int unit) {
                   const RECT whole{0, 0, 2 * centre.x, 2 * centre.y};
                   const int radius = centre.y;
                   fillRoundRect(canvas, whole, radius, track, track);
                   fillCircle(canvas, {on ? whole.right - radius : radius, centre.y},
                              radius - knobMargin * unit, kWhite);
               });
}

void paintPills(const SettingsSurface& surface, const SettingsItem& item,
                const ItemLayout& layout) {
    const SettingsColours& colours = surface.colours;
    surface.roundBox(layout.control, kBoxRadius, colours.fieldBackground, colours.border);
    for (int i = 0; i < item.optionCount(); ++i) {
        const RECT& cell = layout.options[i];
        const bool chosen = item.optionIndex() == i;
        if (chosen)
            surface.roundFill(inset(cell, surface.dpi(2), surface.dpi(2)), 6, colours.accent);
        surface.controlText(item.options[i].text, cell, chosen ? kWhite : colours.text, kCentred);
    }
}

void paintDropdown(const SettingsSurface& surface, const SettingsItem& item, const RECT& box,
                   bool hover) {
    const SettingsColours& colours = surface.colours;
    const Dpi dpi = surface.dpi;
    surface.roundBox(box, kBoxRadius, colours.fieldBackground,
                     hover ? colours.accent : colours.border);
    const std::optional<int> chosen = item.optionIndex();
    surface.controlText(chosen ? item.options[*chosen].text : "—", surface.indented(box, 12, 26),
                        colours.text, kMiddleLeftClipped);

    const POINT tip{box.right - dpi(16), centreOf(box).y + dpi(2)};
    const int arm = dpi(4);
    // A line leaves out its last pixel.
    const POINT chevron[] = {{tip.x - arm, tip.y - arm}, tip, {tip.x + arm + 1, tip.y - arm - 1}};
    drawPolyline(surface.dc, chevron, colours.secondaryText);
}

void paintSlider(const SettingsSurface& surface, const SettingsItem& item, const RECT& control) {
    const SettingsColours& colours = surface.colours;
    const int value = std::clamp(item.setting.get(), item.minValue, item.maxValue);
    const RECT track = sliderTrack(control, surface.dpi);
    const int filled = (value - item.minValue) * widthOf(track) / (item.maxValue - item.minValue);

    surface.roundFill(track, 3, colours.border);
    if (filled > 0) {
        surface.roundFill(rectAt(track.left, track.top, filled, heightOf(track)), 3,
                          colours.accent);
    }
    fillCircle(surface.dc, {track.left + filled, centreOf(control).y}, surface.dpi(14) / 2,
               colours.accent);
    const RECT beside{track.right + surface.dpi(12), control.top, control.right, control.bottom};
    surface.controlText(std::to_string(value) + item.text, beside, colours.text, kMiddleLeft);
}

void paintControl(const SettingsSurface& surface, const SettingsItem& item,
                  const ItemLayout& layout, std::optional<int> hover) {
    const RECT& control = layout.control;
    switch (item.kind) {
        case ItemKind::SectionHeader:
            return paintSectionHeader(surface, item.label, control);
        case ItemKind::StaticText:
            return surface.controlText(item.label, control, surface.colours.secondaryText,
                                       kMiddleLeft);
        case ItemKind::ReadOnlyText:
            return surface.controlText(item.text, control, surface.colours.text, kMiddleLeft);
        case ItemKind::Toggle:
            return paintSwitch(surface, control, item.setting.get(), 3);
        case ItemKind::Pills:
            return paintPills(surface, item, layout);
        case ItemKind::Buttons:
            for (int i = 0; i < item.optionCount(); ++i) {
                paintButton(surface, layout.options[i], item.options[i].text, hover == i,
                            item.optionIndex() == i);
            }
            return;
        case ItemKind::Dropdown:
            return paintDropdown(surface, item, control, hover.has_value());
        case ItemKind::Slider:
            return paintSlider(surface, item, control);
    }
}

}  // namespace

void paintItem(const SettingsSurface& surface, const SettingsItem& item, const ItemLayout& layout,
               std::optional<int> hover) {
    if (item.hasLabelColumn()) {
        surface.labelText(item.label, layout.label, surface.colours.text, kMiddleLeftClipped);
    }
    paintControl(surface, item, layout, hover);
    if (item.shorthand) {
        paintSwitch(surface, layout.shorthand, *item.shorthand, 2);
        paintNote(surface, "速记符", layout.shorthand, 8);
    }
    paintNote(surface, item.hint, layout.control, 14);
}

void paintOptionList(const SettingsSurface& surface, const SettingsItem& dropdown,
                     const OptionListLayout& layout) {
    const SettingsColours& colours = surface.colours;
    surface.roundBox(layout.area, 8, colours.panel, colours.border);
    for (int i = 0; i < std::ssize(layout.rows); ++i) {
        const bool chosen = dropdown.optionIndex() == i;
        if (chosen) surface.roundFill(layout.rows[i], 5, colours.hoverFill);
        surface.controlText(dropdown.options[i].text, surface.indented(layout.rows[i], 12, 0),
                            chosen ? colours.accent : colours.text, kMiddleLeft);
    }
}

void paintButton(const SettingsSurface& surface, const RECT& rect, std::string_view text,
                 bool hover, bool selected) {
    const SettingsColours& colours = surface.colours;
    surface.roundBox(rect, kCornerRadius, hover ? colours.hoverFill : colours.fieldBackground,
                     selected ? colours.accent : colours.border);
    surface.controlText(text, rect, selected ? colours.accent : colours.text, kCentred);
}

void paintKey(const SettingsSurface& surface, const RECT& rect, const KeyLegend& legend) {
    const SettingsColours& colours = surface.colours;
    const Dpi dpi = surface.dpi;
    surface.roundBox(rect, kCornerRadius, colours.fieldBackground, colours.border);

    const bool narrow = widthOf(rect) < dpi(56);
    RECT face = narrow ? surface.indented(rect, 3, 2) : surface.indented(rect, 8, 6);
    face.top += dpi(5);
    surface.controlText(legend.cap, face, colours.accent, kTopLeft);
    surface.controlText(legend.initial, surface.indented(face, 13, 0), colours.text, kTopLeft);
    surface.controlText(legend.tone, face, colours.secondaryText, kTopLeft | DT_RIGHT);

    // Finals that are too many for one line get two.
    const bool fits = controlTextWidth(surface, legend.finals) <= widthOf(face);
    face.top += dpi(fits ? 24 : 17);
    surface.controlText(legend.finals, face, colours.text,
                        fits ? kTopLeft : DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS);
}

}  // namespace zavu
