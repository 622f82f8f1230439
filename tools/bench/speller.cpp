#include "tools/bench/speller.h"

#include "lexicon/shuangpin_decoder.h"
#include "lexicon/spelling.h"
#include "tools/bench/keystroke.h"

namespace zavu {
namespace {

constexpr std::string_view kKeys = "abcdefghijklmnopqrstuvwxyz;";
// Keys that work at the start may be a tone or a suffix letter after a syllable.
constexpr std::string_view kSyllableBefore = "ba";

}  // namespace

Speller::Speller(InputState& state) {
    if (!state.modes.isShuangpin()) return;
    const Config settings = g_config;
    Config strict = settings;
    strict.fuzzy_all = false;
    useSettings(state, strict);
    for (const char initial : kKeys) {
        for (const char final : kKeys) tryKeys(state, {initial, final});
    }
    for (const char initial : {'z', 'c', 's'}) {
        for (const char final : kKeys) tryKeys(state, {initial, 'h', final});
    }
    useSettings(state, settings);
}

void Speller::tryKeys(InputState& state, const std::string& keys) {
    startOver(state);
    for (const char key : std::string(kSyllableBefore) + keys) typeKey(state, key);
    const TypedInput& input = state.input;
    if (input.syllables.size() != 2 || !input.curSyllable.empty() || anyTone(input.tones)) return;
    for (const std::string& reading : decodeShuangpin(input.syllables.back())) {
        m_shuangpinKeys.try_emplace(reading, keys);
    }
}

std::string Speller::keysOf(std::string_view syllables, bool withTones) const {
    std::string keys;
    for (const std::string_view numbered : splitBySpaces(syllables)) {
        const std::string syllable = stripDigits(numbered);
        const int tone = withTones && !numbered.empty() ? numbered.back() - '0' : 0;
        const bool toneTyped = tone >= 1 && tone <= 4;
        if (m_shuangpinKeys.empty()) {
            if (!keys.empty() && syllable.find_first_of("aeo") == 0) keys += '\'';
            keys += syllable;
        } else {
            const std::string decomposed = toDecomposedSpelling(syllable);
            const auto known = m_shuangpinKeys.find(decomposed);
            // What has no keys of its own, such as a lone vowel, is spelled out and closed; a tone
            // key closes it as well.
            keys += known != m_shuangpinKeys.end() ? known->second
                                                   : decomposed + (toneTyped ? "" : "'");
        }
        if (toneTyped) keys += keyForTone(tone);
    }
    return keys;
}

}  // namespace zavu
