#include "service/configuration.h"

#include <type_traits>

#include "base/log.h"
#include "userdata/config_file.h"
#include "userdata/paths.h"
#include "userdata/shuangpin_key_table.h"

namespace zavu {
namespace {

constexpr DWORD kPollIntervalMs = 1000;

// Every UI thread of an application copies the same file into g_config, without a lock. That is
// harmless only as long as the record owns no memory.
static_assert(std::is_trivially_copyable_v<Config>);

void applyModes(ZAVUTip& tip, const Config& config) {
    InputState& state = tip.state;
    Modes& modes = state.modes;
    const InputMode inputMode =
        config.mode == InputMode::Shuangpin ? InputMode::Shuangpin : InputMode::Quanpin;
    // The two modes keep syllables, and the pieces of a created word, in different ways.
    if (inputMode != modes.inputMode) {
        state.creation = {};
        tip.snapshot.discard();
    }
    modes.inputMode = inputMode;
    modes.schemeInUse = config.shuangpin_scheme;
    modes.chinesePunct = config.punctuation_chinese;
    modes.englishMode = config.english;
    modes.fullWidth = config.fullwidth;

    if (state.input.composing) return;
    const bool listWanted = config.shuangpin_long_words > 0 || config.long_words != 0;
    state.panel.setBottomMode(listWanted ? BottomPanelMode::BottomLongWords
                                         : BottomPanelMode::BottomNone);
}

// Nothing when the file is there but cannot be read: it still holds the user's settings, and must
// be neither replaced nor mistaken for the defaults.
std::optional<Config> readConfig(ConfigWatch& watch) {
    const Path path = configPath();
    const std::optional<FileStamp> stamp = fileStamp(path);
    Config config;
    if (loadConfig(config, path) == ReadStatus::Unreadable) return std::nullopt;
    watch.stamp = stamp;
    return config;
}

bool fileHasChanged(const ConfigWatch& watch) {
    const std::optional<FileStamp> stamp = fileStamp(configPath());
    return stamp && stamp != watch.stamp;
}

// Makes the changes that wait to the newest settings, or else to `config`, which does not have them
// yet, and saves them; with none, the settings are written back in full. Returns the settings to
// apply, which have the changes either way.
Config saveUnsaved(ConfigWatch& watch, Config config) {
    const auto changes = [&](Config& newest) {
        for (const ConfigChange& change : watch.unsaved) change(newest);
    };
    if (changeConfigFile(configPath(), config, watch.stamp, changes)) watch.unsaved.clear();
    return config;
}

}  // namespace

void applyConfig(ZAVUTip& tip, const Config& config) {
    g_config = config;
    applyDecoderSettings(config);
    applyModes(tip, config);

    updateStatusBarVisibility(tip);
    tip.statusBar.invalidate();
    tip.candWnd.setTheme(config.theme);
    tip.auxDictWnd.setTheme(config.theme);
    tip.softKeyboard.setTheme(config.theme);
    tip.textBoard.setTheme(config.theme);
}

void reloadConfig(ZAVUTip& tip) {
    std::optional<Config> config = readConfig(tip.configWatch);
    if (config) config = saveUnsaved(tip.configWatch, *config);
    applyConfig(tip, config.value_or(g_config));
}

void pollConfig(ZAVUTip& tip) {
    ConfigWatch& watch = tip.configWatch;
    const DWORD now = GetTickCount();
    if (watch.checkTick && now - *watch.checkTick <= kPollIntervalMs) return;
    watch.checkTick = now;
    if (!fileHasChanged(watch)) return;

    debugLog("OnKeyDown: loading config (first=%d)", !watch.stamp.has_value());
    // A newer file must not take back a switch that is still waiting to be saved.
    if (!watch.unsaved.empty()) return applyConfig(tip, saveUnsaved(watch, watch.unsavedBase));
    if (const std::optional<Config> config = readConfig(watch)) applyConfig(tip, *config);
}

void changeConfig(ZAVUTip& tip, const ConfigChange& change) {
    ConfigWatch& watch = tip.configWatch;
    if (watch.unsaved.empty()) watch.unsavedBase = g_config;
    watch.unsaved.push_back(change);
    applyConfig(tip, saveUnsaved(watch, watch.unsavedBase));
}

void saveWaitingConfig(ZAVUTip& tip) {
    ConfigWatch& watch = tip.configWatch;
    if (!watch.unsaved.empty()) saveUnsaved(watch, watch.unsavedBase);
}

void updateStatusBarVisibility(ZAVUTip& tip) {
    StatusBar& bar = tip.statusBar;
    if (!tip.activated || !g_config.status_bar || !hostAllowsStatusBar()) return bar.hide();
    if (!bar.create()) return;
    bar.setTheme(g_config.theme);
    if (!bar.isVisible()) bar.show();
}

}  // namespace zavu
