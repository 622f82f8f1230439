#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/settings/dictionary_list.h"
#include "ui/settings/settings_bridge.h"
#include "ui/settings/settings_layout.h"
#include "userdata/config.h"
#include "userdata/config_file.h"

namespace zavu {

// What the settings window shows.
struct SettingsView {
    SettingsPage page = SettingsPage::General;
    SettingsItems items;
    SettingsLayout layout;
    SettingsHit hover;

    // Said in place of the page's subtitle.
    std::string notice;

    std::optional<int> openDropdown;  // An item.
    OptionListLayout optionList;

    // Null on a page without one. Shared, because a page can be turned under a running command.
    std::shared_ptr<DictionaryList> list;
    int selectedRow = 0;
    int scrollRow = 0;
};

// Turns what the mouse does on the pages into changes of the configuration and the dictionaries,
// and saves each at once. It knows no window. Only what the window changed goes into config.json,
// so that another application's changes made meanwhile stay.
class SettingsEditor {
public:
    SettingsEditor(Config& config, SettingsBridge& bridge);
    SettingsEditor(const SettingsEditor&) = delete;
    SettingsEditor& operator=(const SettingsEditor&) = delete;

    const SettingsView& view() const { return m_view; }
    const Config& config() const { return m_config; }

    void switchPage(SettingsPage page);
    void resize(const FrameLayout& frame);
    // Takes in settings that were changed elsewhere and bear on which controls there are.
    void refresh();

    void press(POINT point, Prompts& prompts);
    void release(Prompts& prompts);
    void turnWheel(int delta);
    // These two answer whether the view has changed.
    bool move(POINT point, bool buttonDown);
    bool leave();

private:
    void chooseOption(POINT point, Prompts& prompts);
    void pressControl(const SettingsHit& hit, POINT point, Prompts& prompts);
    void pressKey(char key, Prompts& prompts);
    void runCommand(int button, Prompts& prompts);
    void dragTo(POINT point);
    void scrollTo(int row);
    bool setHover(const SettingsHit& hit);

    void openList();
    void updateLayout();
    // A change that cannot be saved is taken back, for it would be in effect nowhere.
    bool save(Prompts& prompts);

    Config& m_config;
    Config m_shown;  // Before the edit that the mouse is making.
    std::optional<FileStamp> m_savedStamp;
    SettingsBridge& m_bridge;
    SettingsView m_view;
    SettingsHit m_drag;  // The scrollbar or a slider, while the button is down on it.
    int m_wheelRemainder = 0;
};

}  // namespace zavu
