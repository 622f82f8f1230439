#include "ui/settings/settings_item.h"

#include <algorithm>

namespace zavu {

bool SettingsItem::hasLabelColumn() const {
    return kind != ItemKind::SectionHeader && kind != ItemKind::StaticText &&
           place != ItemPlace::NoLabelColumn;
}

std::optional<int> SettingsItem::optionIndex() const {
    const auto found = std::ranges::find(options, setting.get(), &SettingsOption::value);
    if (found == options.end()) return std::nullopt;
    return static_cast<int>(found - options.begin());
}

void SettingsItem::choose(int option) const {
    setting.set(options[option].value);
}

SettingsItem toggleItem(std::string label, bool& flag, ItemPlace place) {
    return {.kind = ItemKind::Toggle,
            .label = std::move(label),
            .place = place,
            .setting = settingOf(flag)};
}

SettingsItem choiceItem(ItemKind kind, std::string label, IntSetting setting,
                        std::vector<SettingsOption> options) {
    return {.kind = kind,
            .label = std::move(label),
            .setting = std::move(setting),
            .options = std::move(options)};
}

}  // namespace zavu
