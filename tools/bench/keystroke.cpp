/*
 * Stands in for a typist: settings go in first, the state is cleared between inputs, and each
 * character is routed to its key handler before the candidates are brought up to date.
 */
#include "tools/bench/keystroke.h"

#include "engine/key_rules.h"
#include "engine/pinyin_keys.h"
#include "userdata/shuangpin_key_table.h"

namespace zavu {

void useSettings(InputState& state, const Config& config) {
    g_config = config;
    applyDecoderSettings(g_config);
    state.modes.inputMode = g_config.mode;
    state.modes.schemeInUse = g_config.shuangpin_scheme;
}

void startOver(InputState& state) {
    state.input = {};
    state.parse = {};
    state.list = {};
    state.panel = {};
}

UpdateOutcome typeKey(InputState& state, char key) {
    // A semicolon counts as a letter only where the input so far lets it continue a syllable;
    // elsewhere it falls to the separator branch.
    if (isAsciiLower(key) || (key == ';' && semicolonContinuesSyllable(state.input))) {
        handlePinyinKey(state, key, false);
    } else if (!isAsciiUpper(key)) {
        appendSeparator(state, key);
    } else if (state.input.composing) {
        handleShiftedLetter(state, key);
    } else {
        handlePinyinKey(state, lowerAscii(key), true);
    }
    return updateCandidates(state);
}

}  // namespace zavu
