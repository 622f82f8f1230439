#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavu {

// The number that a control shows and changes. Storing it may change other settings as well.
struct IntSetting {
    std::function<int()> get;
    std::function<void(int)> set;
};

// For a field that is a number, a character or an enumeration.
template <typename Field>
IntSetting settingOf(Field& field) {
    return {[&field] { return static_cast<int>(field); },
            [&field](int value) { field = static_cast<Field>(value); }};
}

struct SettingsOption {
    std::string_view text;
    int value = 0;
};

enum class ItemKind {
    SectionHeader,
    StaticText,
    ReadOnlyText,
    Toggle,
    Pills,
    Buttons,
    Dropdown,
    Slider,
};

enum class ItemPlace {
    OwnRow,
    NoLabelColumn,  // On a row of its own, and close under the subtitle.
    RightColumn,    // Beside the item before it.
};

// One control of a page. It holds no value, so a change made elsewhere shows at the next paint.
struct SettingsItem {
    ItemKind kind = ItemKind::StaticText;
    std::string label;
    ItemPlace place = ItemPlace::OwnRow;

    IntSetting setting;
    std::vector<SettingsOption> options;
    int optionWidth = 86;  // Of one pill or button, at 96 dpi.
    int minValue = 0;
    int maxValue = 100;
    std::string text;  // The content of a read-only text, or a slider's unit.

    std::string_view hint;
    bool* shorthand = nullptr;  // A second switch beside the control.

    bool hasLabelColumn() const;
    // None for a value that is not among the options.
    std::optional<int> optionIndex() const;
    int optionCount() const { return static_cast<int>(options.size()); }
    void choose(int option) const;
};

using SettingsItems = std::vector<SettingsItem>;

SettingsItem toggleItem(std::string label, bool& flag, ItemPlace place = ItemPlace::OwnRow);
SettingsItem choiceItem(ItemKind kind, std::string label, IntSetting setting,
                        std::vector<SettingsOption> options);

}  // namespace zavu
