/*
 * Describes the controls of the settings pages as data: pageItems() picks a builder by page, and
 * the builder returns items whose getters and setters work directly on the caller's Config. That
 * Config must therefore outlive the items. The set of items can depend on current values, as with
 * the double-pinyin scheme, so a list built earlier does not follow such a change. The small
 * helpers at the top create one item kind or adjust an item passed through them, which lets a page
 * be written as one nested list.
 */
#include "ui/settings/page_items.h"

#include <array>

#include "ui/settings/aux_dict_list.h"
#include "ui/settings/version.h"

namespace zavu {
namespace {

using Options = std::vector<SettingsOption>;

// Indexed by the value of SettingsPage, so the order here must be that of the enumerators.
constexpr std::array<PageHeading, kSettingsPageCount> kHeadings = {{
    {"常规", "输入模式 / 双拼方案 / 功能开关 / 候选设置"},
    {"声调与词性", "声调键 / 词性标记开关"},
    {"模糊音", "12 组模糊音"},
    {"双拼键位", "韵母键位（点键盘图上的键修改）"},
    {"功能键", "翻页键 / 热键 / 中英切换 / 识别键设置"},
    {"外观", "主题 / 字号 / 透明度 / 候选窗布局"},
    {"显示", "竖排窗口 / 声调定位 / 候选词数"},
    {"词典管理", "用户词库清理 / 自动清理"},
    {"自定义词典", "user1.dic 增删改 / 导入"},
    {"辅助词典", "8 个辅助词典 增删改 / 导入"},
    {"关于", "版本 / 致谢"},
}};

// Options whose values count up from 0.
Options numbered(std::initializer_list<std::string_view> texts) {
    Options options;
    for (const std::string_view text : texts) {
        // The size before the push is the value, so {"全拼", "双拼"} become 0 and 1. Reordering the
        // texts of a setting changes what a stored number means.
        options.push_back({text, static_cast<int>(options.size())});
    }
    return options;
}

SettingsItem pills(std::string label, IntSetting setting, Options options) {
    return choiceItem(ItemKind::Pills, std::move(label), std::move(setting), std::move(options));
}

SettingsItem dropdown(std::string label, IntSetting setting, Options options) {
    return choiceItem(ItemKind::Dropdown, std::move(label), std::move(setting), std::move(options));
}

SettingsItem sectionHeader(std::string title) {
    return {.kind = ItemKind::SectionHeader, .label = std::move(title)};
}

SettingsItem readOnlyText(std::string label, std::string text) {
    return {.kind = ItemKind::ReadOnlyText, .label = std::move(label), .text = std::move(text)};
}

// Takes the item by value and hands it back, so that it can wrap another builder inside an
// initializer list.
SettingsItem withOptionWidth(int width, SettingsItem item) {
    item.optionWidth = width;
    return item;
}

SettingsItem withHint(std::string_view hint, SettingsItem item) {
    item.hint = hint;
    return item;
}

IntSetting inputModeSetting(Config& config) {
    // Reading takes the field as it is, but a change goes through setInputMode() instead of a
    // plain assignment.
    return {settingOf(config.mode).get,
            [&config](int mode) { setInputMode(config, InputMode{mode}); }};
}

SettingsItem schemeItem(Config& config) {
    // The values come from the enumerators, not from the position, so these lines can be reordered
    // freely. The item appears on both the general and the double-pinyin page.
    return dropdown("双拼方案", settingOf(config.shuangpin_scheme),
                    {{"岚杏双拼 (A)", static_cast<int>(ShuangpinScheme::A)},
                     {"岚杏双拼 (B)", static_cast<int>(ShuangpinScheme::B)},
                     {"岚杏双拼 (C)", static_cast<int>(ShuangpinScheme::C)}});
}

SettingsItems generalItems(Config& config) {
    return {
        pills("输入模式", inputModeSetting(config), numbered({"全拼", "双拼"})),
        schemeItem(config),
        toggleItem("声调输入 (v/w/x/y)", config.tone_enabled),
        toggleItem("词性标记", config.pos_enabled),
        toggleItem("笔画辅助", config.tone_stroke),
        toggleItem("隔音容错", config.sylsep),
        pills("调频速度", settingOf(config.freq_mode), numbered({"正常", "快速"})),
        toggleItem("智能组词", config.smart_phrase),
        toggleItem("候选窗跟随光标", config.cursor_follow),
    };
}

std::string toneKeysText(const Config& config) {
    // With no keys configured, the default ones are shown. The result is a copy of its own, so the
    // view taken from it next does not point into the temporary Config.
    const auto toneKeys = config.tone_keys.empty() ? Config().tone_keys : config.tone_keys;
    const auto keys = utf8Characters(toneKeys.view());
    return join(std::vector<std::string>(keys.begin(), keys.end()), "  ");
}

// A RightColumn item shares the row of the item just before it, so the pairs j/o, k/e and f/a must
// stay adjacent and such an item can never come first.
SettingsItems toneItems(Config& config) {
    return {
        readOnlyText("声调键 (4 个字符)", toneKeysText(config)),
        readOnlyText("笔画键 (5 个字符)", "h  s  p  d  z"),
        toggleItem("j（名词、量词）", config.pos_j),
        toggleItem("o（名词、量词）", config.pos_o, ItemPlace::RightColumn),
        toggleItem("k（动词）", config.pos_k),
        toggleItem("e（动词）", config.pos_e, ItemPlace::RightColumn),
        toggleItem("f（形容词、虚词）", config.pos_f),
        toggleItem("a（形容词、虚词）", config.pos_a, ItemPlace::RightColumn),
        toggleItem("l（助词、叹词、拟声词）", config.pos_l),
        toggleItem("r（儿化、姓氏）", config.pos_r),
    };
}

SettingsItems fuzzyItems(Config& config) {
    return {
        toggleItem("", config.fuzzy_all, ItemPlace::NoLabelColumn),
        toggleItem("z / zh", config.z_zh),
        toggleItem("c / ch", config.c_ch),
        toggleItem("s / sh", config.s_sh),
        toggleItem("an / ang", config.an_ang),
        toggleItem("en / eng", config.en_eng),
        toggleItem("in / ing", config.in_ing),
        toggleItem("f / h", config.f_h),
        toggleItem("l / n", config.l_n),
        toggleItem("l / r", config.l_r),
        toggleItem("f / hu", config.f_hu),
        toggleItem("ie / ian", config.ie_ian),
        toggleItem("ai / an", config.ai_an),
    };
}

// Presents two flags as one choice of three. A cleared use_default_layout means custom, whatever
// use_56_layout says.
SettingsItem keyLayoutItem(Config& config) {
    enum Layout { kDefault, kLayout56, kCustom };
    const auto get = [&config] {
        if (!config.use_default_layout) return kCustom;
        return config.use_56_layout ? kLayout56 : kDefault;
    };
    const auto set = [&config](int layout) {
        // Both flags are written on each choice, so no old combination survives: default gives
        // true/false, 5.6 gives true/true and custom gives false/false.
        config.use_default_layout = layout != kCustom;
        config.use_56_layout = layout == kLayout56;
    };
    const Options layouts = {
        {"默认键位", kDefault}, {"5.6 键位", kLayout56}, {"自定义键位", kCustom}};
    // Three buttons of 110 with two gaps of 8 take 346 unscaled.
    return withOptionWidth(110, choiceItem(ItemKind::Buttons, "当前键位", {get, set}, layouts));
}

// Names a Config field by member pointer, so the tables below can be constants that work with
// whichever Config is passed in.
struct KeyChooser {
    const char* label;
    char Config::*key;
};

constexpr KeyChooser kSchemeBChoosers[] = {
    {"zh 声母键 (B 方案)", &Config::zh_key},
    {"ch 声母键 (B 方案)", &Config::ch_key},
    {"sh 声母键 (B 方案)", &Config::sh_key},
};

constexpr KeyChooser kSchemeCChoosers[] = {
    {"zh 声母键 (C 方案)", &Config::c_zh_key},
    {"ch 声母键 (C 方案)", &Config::c_ch_key},
    {"sh 声母键 (C 方案)", &Config::c_sh_key},
    {"零声母引导键 (C)", &Config::c_guide_key},
};

// A letter that another key of the group has is exchanged with it, so that no two are ever equal.
void assignKey(Config& config, std::span<const KeyChooser> group, char& key, char letter) {
    for (const KeyChooser& other : group) {
        // Must run before the assignment below, while `key` still holds its old letter. With a, e,
        // o in the group, giving the first key e hands a to the second. The letter 0 is exempt, so
        // several keys may be empty at once.
        if (letter != 0 && config.*other.key == letter) config.*other.key = key;
    }
    key = letter;
}

SettingsItems keyChooserItems(Config& config, std::span<const KeyChooser> group,
                              std::string_view letters) {
    Options options;
    for (const std::string_view letter : utf8Characters(letters)) {
        // front() is the whole character because the letters passed in are ASCII.
        options.push_back({letter, letter.front()});
    }
    options.push_back({"(空)", 0});

    SettingsItems items;
    for (const KeyChooser& chooser : group) {
        char& key = config.*chooser.key;
        // `key` names a field of the Config, not a local, so capturing it by reference stays valid
        // after the loop. The copied span refers to one of the constant tables above.
        const auto set = [&config, group, &key](int letter) {
            assignKey(config, group, key, static_cast<char>(letter));
        };
        items.push_back(dropdown(chooser.label, {settingOf(key).get, set}, options));
    }
    return items;
}

SettingsItems shuangpinItems(Config& config) {
    SettingsItems items;
    if (config.shuangpin_scheme == ShuangpinScheme::B) {
        items = keyChooserItems(config, kSchemeBChoosers, "aeo");
        // Goes right behind the zh chooser to share its row. This relies on the chooser still
        // being first, so it has to precede the insertion at the front below.
        items.insert(items.begin() + 1,
                     toggleItem("零声母识别键 H", config.b_use_h, ItemPlace::RightColumn));
    } else if (config.shuangpin_scheme == ShuangpinScheme::C) {
        items = keyChooserItems(config, kSchemeCChoosers, "aeiouv");
    }
    // Scheme A gets just these two items. For B the final order is scheme, layout, zh, the H
    // switch, ch, sh.
    items.insert(items.begin(), {schemeItem(config), keyLayoutItem(config)});
    return items;
}

SettingsItem recognitionKey(std::string label, RecognitionTarget& target, bool& shorthand) {
    // The texts stand for the RecognitionTarget values 0 to 12 in order, so a new target must be
    // added at the matching position.
    SettingsItem item =
        dropdown(std::move(label), settingOf(target),
                 numbered({"禁用", "汉语拼音", "特殊编码", "fenv", "inx", "douy", "jiuy", "chuw",
                           "超越拼音", "近义词", "ru", "英汉", "笔画"}));
    // Makes layoutItem() reserve a second switch to the right of the drop-down. The item keeps a
    // pointer to the Config field, not its value.
    item.shorthand = &shorthand;
    return item;
}

SettingsItems functionKeyItems(Config& config) {
    return {
        sectionHeader("功能键设置"),
        pills("翻页键", settingOf(config.page_keys), numbered({"[ ]", "- =", ", ."})),
        pills("中英文切换键", settingOf(config.chen_key),
              numbered({"左 Shift", "右 Shift", "Ctrl"})),
        toggleItem("Ctrl 恢复提示", config.hotkeys_default),
        pills("CapsLock 行为", settingOf(config.capslock),
              numbered({"直接输入大写", "进入提示窗"})),
        pills("回车键行为", settingOf(config.enter), numbered({"提交拼音原文", "提交竖排首条"})),
        withOptionWidth(150, pills("竖排选择键", settingOf(config.vpanel_shift),
                                   numbered({"左 Shift→2,右 Shift→3", "右 Shift→2,左 Shift→3"}))),
        withHint("Ctrl + Shift + Enter", toggleItem("输入当前窗口内容", config.batch_input)),
        sectionHeader("识别键设置"),
        recognitionKey("; 分号", config.key_semi, config.sh_semi),
        recognitionKey("' 单引号", config.key_quote, config.sh_quote),
        recognitionKey(", 逗号", config.key_comma, config.sh_comma),
        recognitionKey(". 句号", config.key_period, config.sh_period),
        recognitionKey("/ 斜杠", config.key_slash, config.sh_slash),
        recognitionKey("` 反引号", config.key_grave, config.sh_grave),
    };
}

SettingsItems appearanceItems(Config& config) {
    // The stored value is the second number and does not equal the size in the text: choosing 14
    // pt stores -20.
    const Options fontSizes = {{"10 pt", -16}, {"12 pt", -18}, {"14 pt", -20}, {"16 pt", -22},
                               {"18 pt", -24}, {"20 pt", -26}, {"24 pt", -30}};
    return {
        pills("主题", settingOf(config.theme), numbered({"浅色", "深色", "跟随系统"})),
        dropdown("字号", settingOf(config.font_size), fontSizes),
        {.kind = ItemKind::Slider,
         .label = "候选窗透明度",
         .setting = settingOf(config.opacity),
         .minValue = 10,
         .maxValue = 100,
         .text = "%"},
    };
}

// The vertical panel shows one list at a time, and a choice here undoes its pinning.
SettingsItem verticalListItem(std::string label, Config& config, int& rows, int& otherListRows) {
    const auto set = [&config, &rows, &otherListRows](int value) {
        rows = value;
        // Switching this list off leaves the other as it was. With 9 rows in the other list,
        // choosing 3 here gives 3 and 0, while choosing 0 here keeps the 9.
        if (rows != 0) otherListRows = 0;
        // Happens on any choice, including 0; a fresh Config supplies the default.
        config.vpanel_pin = Config().vpanel_pin;
    };
    return dropdown(std::move(label), {settingOf(rows).get, set},
                    {{"关闭", 0}, {"3 条", 3}, {"9 条", 9}});
}

SettingsItems displayItems(Config& config) {
    return {
        verticalListItem("竖排 · 显示长词", config, config.shuangpin_long_words, config.long_words),
        verticalListItem("竖排 · 显示简拼", config, config.long_words, config.shuangpin_long_words),
        pills("声调定位", settingOf(config.tone_bucket), numbered({"4 声调", "5 声调"})),
        pills("候选词数", settingOf(config.row_max), {{"8 条", 8}, {"9 条", 9}}),
        dropdown("字上注音间距", settingOf(config.zhuyin_spacing),
                 {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}),
    };
}

SettingsItem auxDictChooser(IntSetting shownAuxDict) {
    Options names;
    for (const EditableAuxDict& dict : kEditableAuxDicts) {
        // The size before the push is the position of the dictionary in the table, so the chosen
        // value can index it directly.
        names.push_back({dict.name, static_cast<int>(names.size())});
    }
    return dropdown("选择词典", std::move(shownAuxDict), std::move(names));
}

SettingsItems aboutItems() {
    return {
        sectionHeader("ZAVU 岚杏拼音输入法"),
        {.kind = ItemKind::StaticText,
         .label = "版本 " + versionText() + " · 基于岚杏拼音方案, 支持全拼 / 双拼"},
    };
}

}  // namespace

PageHeading pageHeading(SettingsPage page) {
    // There is no range check, so `page` has to be one of the listed pages.
    return kHeadings[static_cast<int>(page)];
}

SettingsItems pageItems(SettingsPage page, Config& config, IntSetting shownAuxDict) {
    switch (page) {
        case SettingsPage::General:
            return generalItems(config);
        case SettingsPage::Tones:
            return toneItems(config);
        case SettingsPage::Fuzzy:
            return fuzzyItems(config);
        case SettingsPage::Shuangpin:
            return shuangpinItems(config);
        case SettingsPage::FunctionKeys:
            return functionKeyItems(config);
        case SettingsPage::Appearance:
            return appearanceItems(config);
        case SettingsPage::Display:
            return displayItems(config);
        case SettingsPage::UserWords:
            return {toggleItem("启用自动清理", config.auto_clean)};
        // Has no controls above its list, so it falls through to the empty result.
        case SettingsPage::CustomPhrases:
            break;
        case SettingsPage::AuxDicts:
            return {auxDictChooser(std::move(shownAuxDict))};
        case SettingsPage::About:
            return aboutItems();
    }
    return {};
}

}  // namespace zavu
