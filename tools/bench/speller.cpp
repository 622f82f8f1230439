#include "tools/bench/speller.h"

#include "lexicon/shuangpin_decoder.h"
#include "lexicon/spelling.h"
#include "tools/bench/keystroke.h"

namespace zavu {
namespace {

constexpr std::string_view kKeys = "abcdefghijklmnopqrstuvwxyz;";
// Keys that work at the start may be a tone or a suffix letter after a syllable.
constexpr std::string_view kSyllableBefore = "ba";

std::vector<std::string> keysToTry() {
    std::vector<std::string> keys;
    for (const char initial : kKeys) {
        for (const char final : kKeys) keys.push_back({initial, final});
    }
    for (const char initial : {'z', 'c', 's'}) {
        for (const char final : kKeys) keys.push_back({initial, 'h', final});
    }
    return keys;
}

bool beginsRetroflex(std::string_view syllable) {
    return isRetroflex(syllable.substr(0, 2));
}

// zhang as zang, where the typist does not tell the two apart.
std::string flattened(std::string_view syllable) {
    return beginsRetroflex(syllable) ? retroflexTwin(syllable) : std::string(syllable);
}

}  // namespace

Speller::Speller(InputState& state) {
    if (!state.modes.isShuangpin()) return;
    const Config settings = g_config;
    const auto useFuzzy = [&](bool on) {
        Config changed = settings;
        changed.fuzzy_all = changed.z_zh = changed.c_ch = changed.s_sh = on;
        useSettings(state, changed);
    };
    const std::vector<std::string> allKeys = keysToTry();

    useFuzzy(false);
    std::map<std::string, Readings> strictReadings;  // By keys.
    for (const std::string& keys : allKeys) {
        Readings& readings = strictReadings[keys] = readingsOf(state, keys);
        for (const std::string& reading : readings) m_shuangpinKeys.try_emplace(reading, keys);
    }
    // The keys of z, c and s that the decoder also reads as zh, ch and sh.
    useFuzzy(true);
    for (const std::string& keys : allKeys) {
        for (const std::string& reading : readingsOf(state, keys)) {
            if (beginsRetroflex(reading) && !contains(strictReadings[keys], reading)) {
                m_flatKeys.try_emplace(reading, keys);
            }
        }
    }
    useSettings(state, settings);
}

Readings Speller::readingsOf(InputState& state, const std::string& keys) {
    startOver(state);
    for (const char key : std::string(kSyllableBefore) + keys) typeKey(state, key);
    const TypedInput& input = state.input;
    if (input.syllables.size() != 2 || !input.curSyllable.empty() || anyTone(input.tones))
        return {};
    return decodeShuangpin(input.syllables.back());
}

std::string Speller::keysOf(std::string_view syllables, Spelling spelling) const {
    std::string keys;
    for (const std::string_view numbered : splitBySpaces(syllables)) {
        const std::string syllable = stripDigits(numbered);
        const int tone = spelling.tones && !numbered.empty() ? numbered.back() - '0' : 0;
        const bool toneTyped = tone >= 1 && tone <= 4;
        if (m_shuangpinKeys.empty()) {
            if (!keys.empty() && syllable.find_first_of("aeo") == 0) keys += '\'';
            keys += spelling.flat ? flattened(syllable) : syllable;
        } else {
            const std::string decomposed = toDecomposedSpelling(syllable);
            const std::string known = shuangpinKeysOf(decomposed, spelling);
            // What has no keys of its own, such as a lone vowel, is spelled out and closed; a tone
            // key closes it as well.
            keys += !known.empty() ? known : decomposed + (toneTyped ? "" : "'");
        }
        if (toneTyped) keys += keyForTone(tone);
    }
    return keys;
}

std::string Speller::shuangpinKeysOf(const std::string& decomposed, Spelling spelling) const {
    if (spelling.flat) {
        if (const auto flat = m_flatKeys.find(decomposed); flat != m_flatKeys.end()) {
            return flat->second;
        }
    }
    const auto known = m_shuangpinKeys.find(decomposed);
    return known != m_shuangpinKeys.end() ? known->second : "";
}

}  // namespace zavu
