#include "service/mode_toggles.h"

#include "base/log.h"
#include "service/candidate_view.h"
#include "service/configuration.h"

namespace zavu {
namespace {

// The opposite of what the user sees, whatever the file says by now.
void toggleSetting(ZAVUTip& tip, bool Config::*setting, bool shown) {
    changeConfig(tip, [setting, shown](Config& config) { config.*setting = !shown; });
}

// Pinyin is made from the list that is there; the way back needs a new search.
void setPinyinDisplay(ZAVUTip& tip, bool on) {
    tip.state.modes.pinyinMode = on;
    if (!tip.state.input.composing) return;
    on ? showCandidates(tip) : updateAndShowCandidates(tip);
}

// The candidate window stays: the input goes on beside the tool, and what Space or a digit commits
// must be in sight.
template <typename Tool>
void toggleToolWindow(Tool& tool) {
    if (!tool.create()) return;
    tool.setTheme(g_config.theme);
    tool.isVisible() ? tool.hide() : tool.show();
}

}  // namespace

void toggleChineseEnglish(ZAVUTip& tip) {
    toggleSetting(tip, &Config::english, tip.state.modes.englishMode);
    debugLog("toggleChineseEnglish: englishMode=%d", tip.state.modes.englishMode);
}

void toggleChinesePunct(ZAVUTip& tip) {
    toggleSetting(tip, &Config::punctuation_chinese, tip.state.modes.chinesePunct);
    debugLog("toggleChinesePunct: chinesePunct=%d", tip.state.modes.chinesePunct);
}

void toggleFullWidth(ZAVUTip& tip) {
    toggleSetting(tip, &Config::fullwidth, tip.state.modes.fullWidth);
    debugLog("toggleFullWidth: fullWidth=%d", tip.state.modes.fullWidth);
}

void toggleInputMode(ZAVUTip& tip) {
    setInputMode(tip, tip.state.modes.isShuangpin() ? InputMode::Quanpin : InputMode::Shuangpin);
}

void setInputMode(ZAVUTip& tip, InputMode mode) {
    if (mode == tip.state.modes.inputMode) return;
    changeConfig(tip, [mode](Config& config) { setInputMode(config, mode); });
    debugTrace("[ZAVU] Mode toggled to: %s\n",
               mode == InputMode::Shuangpin ? "SHUANGPIN" : "QUANPIN");
}

void toggleStatusBar(ZAVUTip& tip) {
    toggleSetting(tip, &Config::status_bar, g_config.status_bar);
}

void setZhuyinMode(ZAVUTip& tip, AnnotationMode mode) {
    Modes& modes = tip.state.modes;
    modes.zhuyin = mode;
    tip.annotation.afterRubyOutput = false;
    if (mode == AnnotationMode::Off) return;

    exitAuxMode(tip);
    if (modes.isPinyinDisplayMode()) {
        modes.pinyinPersist = false;
        setPinyinDisplay(tip, false);
    }
}

void setAnnotationMode(ZAVUTip& tip, AnnotationMode mode) {
    setZhuyinMode(tip, tip.state.modes.zhuyin == mode ? AnnotationMode::Off : mode);
}

void togglePinyinDisplay(ZAVUTip& tip) {
    Modes& modes = tip.state.modes;
    const bool on = !modes.isPinyinDisplayMode();
    modes.pinyinPersist = false;
    setPinyinDisplay(tip, on);
    debugLog("handleControlKey: pinyinMode=%d py='%s'", on, tip.state.input.m_pinyinBuf.c_str());
}

void togglePinyinPersist(ZAVUTip& tip) {
    const bool on = !tip.state.modes.pinyinPersist;
    tip.state.modes.pinyinPersist = on;
    if (on) setZhuyinMode(tip, AnnotationMode::Off);
    setPinyinDisplay(tip, on);
}

void exitAuxMode(ZAVUTip& tip) {
    if (leaveAuxMode(tip.state.lookup)) endInput(tip);
}

void toggleTextBoard(ZAVUTip& tip) {
    toggleToolWindow(tip.textBoard);
}

void toggleSoftKeyboard(ZAVUTip& tip) {
    toggleToolWindow(tip.softKeyboard);
}

}  // namespace zavu
