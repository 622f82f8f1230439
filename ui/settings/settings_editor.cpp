#include "ui/settings/settings_editor.h"

#include <utility>

#include "ui/settings/aux_dict_list.h"
#include "ui/settings/custom_phrase_list.h"
#include "ui/settings/page_items.h"
#include "ui/settings/shuangpin_keys.h"
#include "ui/settings/user_word_list.h"
#include "userdata/config_file.h"
#include "userdata/file_backed.h"
#include "userdata/paths.h"
#include "userdata/shuangpin_key_table.h"

namespace zavu {
namespace {

using Part = SettingsHit::Part;

constexpr int kRowsPerWheelNotch = 3;

// A position in kEditableAuxDicts. It outlasts the window, but is not saved.
int g_settingsAuxDictIndex = 0;

constexpr std::string_view kConfigSaveFailed = "保存失败: 无法写入 config.json, 设置未更改。";

// The pages of config.json's settings, as against those of the dictionaries and the version.
bool showsSettings(SettingsPage page) {
    return page < SettingsPage::UserWords;
}

std::shared_ptr<DictionaryList> listOfPage(SettingsPage page, SettingsBridge& bridge) {
    switch (page) {
        case SettingsPage::UserWords:
            return std::make_shared<UserWordList>(bridge);
        case SettingsPage::CustomPhrases:
            return std::make_shared<CustomPhraseList>();
        case SettingsPage::AuxDicts:
            return std::make_shared<AuxDictList>(kEditableAuxDicts[g_settingsAuxDictIndex], bridge);
        default:
            return nullptr;
    }
}

}  // namespace

SettingsEditor::SettingsEditor(Config& config, SettingsBridge& bridge)
    : m_config(config), m_shown(config), m_bridge(bridge) {}

void SettingsEditor::switchPage(SettingsPage page) {
    m_view.page = page;
    m_view.hover = {};
    openList();
    refresh();
}

void SettingsEditor::resize(const FrameLayout& frame) {
    m_view.layout.frame = frame;
    updateLayout();
}

void SettingsEditor::refresh() {
    const auto showAuxDict = [this](int index) {
        g_settingsAuxDictIndex = index;
        openList();
    };
    m_view.items =
        pageItems(m_view.page, m_config, {settingOf(g_settingsAuxDictIndex).get, showAuxDict});
    const std::optional<Path> kept = configKeptAside(configPath());
    m_view.notice = kept && showsSettings(m_view.page) ? keptAsideNotice({&*kept, 1}) : "";
    m_view.openDropdown.reset();
    m_drag = {};
    // The keyboard picture asks the decoder, which no text service may have set up yet.
    if (m_view.page == SettingsPage::Shuangpin) applyDecoderSettings(m_config);
    updateLayout();
}

void SettingsEditor::press(POINT point, Prompts& prompts) {
    m_shown = m_config;
    if (m_view.openDropdown) return chooseOption(point, prompts);

    const SettingsHit hit = m_view.layout.hitTest(point);
    switch (hit.part) {
        case Part::Sidebar:
            return switchPage(SettingsPage{hit.index});
        case Part::Toolbar:
            return runCommand(hit.index, prompts);
        case Part::Scrollbar:
            m_drag = hit;
            return dragTo(point);
        case Part::ListRow:
            m_view.selectedRow = m_view.scrollRow + hit.index;
            return;
        case Part::Key:
            return pressKey(static_cast<char>(hit.index), prompts);
        case Part::Shorthand: {
            bool& shorthand = *m_view.items[hit.index].shorthand;
            shorthand = !shorthand;
            save(prompts);
            return;
        }
        case Part::Control:
            return pressControl(hit, point, prompts);
        case Part::Caption:
        case Part::None:
            return;
    }
}

void SettingsEditor::release(Prompts& prompts) {
    if (std::exchange(m_drag, {}).part == Part::Control) save(prompts);
}

void SettingsEditor::turnWheel(int delta) {
    // A touchpad reports fractions of a notch.
    const auto [notches, remainder] = std::div(m_wheelRemainder + delta, WHEEL_DELTA);
    m_wheelRemainder = remainder;
    scrollTo(m_view.scrollRow - notches * kRowsPerWheelNotch);
}

bool SettingsEditor::move(POINT point, bool buttonDown) {
    // The mouse is not captured, so the button may have been released outside the window.
    if (!buttonDown) m_drag = {};
    if (m_drag.part == Part::None) return setHover(m_view.layout.hitTest(point));
    dragTo(point);
    return true;
}

bool SettingsEditor::leave() {
    return setHover({});
}

void SettingsEditor::chooseOption(POINT point, Prompts& prompts) {
    const SettingsItem& dropdown = m_view.items[*std::exchange(m_view.openDropdown, std::nullopt)];
    if (const std::optional<int> option = m_view.optionList.optionAt(point)) {
        dropdown.choose(*option);
        save(prompts);
    }
}

void SettingsEditor::pressControl(const SettingsHit& hit, POINT point, Prompts& prompts) {
    const SettingsItem& item = m_view.items[hit.index];
    switch (item.kind) {
        case ItemKind::Toggle:
            item.setting.set(!item.setting.get());
            save(prompts);
            return;
        case ItemKind::Pills:
        case ItemKind::Buttons:
            item.choose(hit.option);
            save(prompts);
            return;
        case ItemKind::Dropdown:
            m_view.openDropdown = hit.index;
            return updateLayout();
        case ItemKind::Slider:
            m_drag = hit;
            return dragTo(point);
        case ItemKind::SectionHeader:
        case ItemKind::StaticText:
        case ItemKind::ReadOnlyText:
            return;
    }
}

void SettingsEditor::pressKey(char key, Prompts& prompts) {
    // A key's own finals count only in the custom layout.
    if (m_config.use_default_layout) {
        m_config.use_default_layout = false;
        m_config.use_56_layout = false;
        if (!save(prompts)) return;
    }
    if (editKeyFinals(m_config, key, prompts)) save(prompts);
}

void SettingsEditor::runCommand(int button, Prompts& prompts) {
    const std::shared_ptr<DictionaryList> list = m_view.list;
    list->runCommand(button, m_view.selectedRow, prompts);
    if (m_view.list) m_view.list->reload();
    updateLayout();
}

void SettingsEditor::dragTo(POINT point) {
    const SettingsLayout& layout = m_view.layout;
    if (m_drag.part == Part::Scrollbar) return scrollTo(layout.list.scrollRowForThumbAt(point.y));
    const SettingsItem& slider = m_view.items[m_drag.index];
    slider.setting.set(
        sliderValueAt(slider, layout.items[m_drag.index].control, layout.frame.dpi, point.x));
}

void SettingsEditor::scrollTo(int row) {
    m_view.scrollRow = std::clamp(row, 0, m_view.layout.list.maxScrollRow());
}

bool SettingsEditor::setHover(const SettingsHit& hit) {
    return std::exchange(m_view.hover, hit) != hit;
}

void SettingsEditor::openList() {
    m_view.list = listOfPage(m_view.page, m_bridge);
    if (m_view.list) m_view.list->reload();
    m_view.selectedRow = 0;
    m_view.scrollRow = 0;
}

void SettingsEditor::updateLayout() {
    std::optional<ListShape> shape;
    if (m_view.list) {
        shape = {m_view.list->rowCount(), static_cast<int>(m_view.list->toolbar().size()),
                 !m_view.list->summary().lines.empty()};
        m_view.selectedRow = std::max(0, std::min(m_view.selectedRow, shape->rowCount - 1));
    }
    const FrameLayout frame = m_view.layout.frame;
    m_view.layout = layoutPage(frame, m_view.page, m_view.items, shape);
    scrollTo(m_view.scrollRow);
    if (const std::optional<int> open = m_view.openDropdown) {
        m_view.optionList = layoutOptionList(frame, m_view.layout.items[*open].control,
                                             m_view.items[*open].optionCount());
    }
}

bool SettingsEditor::save(Prompts& prompts) {
    Config newest = m_config;
    const bool saved =
        changeConfigFile(configPath(), newest, m_savedStamp, configDifference(m_shown, m_config));
    m_config = saved ? newest : m_shown;
    if (saved) m_bridge.reloadActiveConfig();
    m_shown = m_config;
    refresh();
    if (!saved) prompts.warn(kConfigSaveFailed);
    return saved;
}

}  // namespace zavu
