#include "engine/key_rules.h"

#include <array>

#include "lexicon/key_index.h"
#include "lexicon/spelling.h"
#include "userdata/config.h"

namespace zavu {
namespace {

// The keys for zh, ch and sh; scheme A has none.
std::array<char, 3> retroflexKeys() {
    switch (g_config.shuangpin_scheme) {
        case ShuangpinScheme::B:
            return {g_config.zh_key, g_config.ch_key, g_config.sh_key};
        case ShuangpinScheme::C:
            return {g_config.c_zh_key, g_config.c_ch_key, g_config.c_sh_key};
        default:
            return {};
    }
}

}  // namespace

bool schemeUsesV() {
    return contains(retroflexKeys(), 'v');
}

char vKeyForScheme() {
    return schemeUsesV() ? 'V' : 'v';
}

bool isVKey(char key) {
    return key == 'V' || key == vKeyForScheme();
}

std::string_view zhChShSyllableForKey(char key) {
    constexpr std::array<std::string_view, 3> kSyllables = {"zhi", "chi", "shi"};
    const auto keys = retroflexKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != '\0' && keys[i] == lowerAscii(key)) return kSyllables[i];
    }
    return {};
}

std::string_view zhChShInitialForKey(char key) {
    return zhChShSyllableForKey(key).substr(0, 2);
}

ParseSwitches configuredParseSwitches() {
    return {.tone = g_config.tone_enabled,
            .pos = g_config.pos_enabled,
            .stroke = g_config.tone_stroke,
            .sylsep = g_config.sylsep,
            .medial = g_config.JianvRongw,
            .fuzzy = g_config.fuzzy_all};
}

bool isSuffixKeyEnabled(char key) {
    constexpr std::pair<char, bool Config::*> kPosSwitches[] = {
        {'a', &Config::pos_a}, {'e', &Config::pos_e}, {'f', &Config::pos_f}, {'j', &Config::pos_j},
        {'k', &Config::pos_k}, {'l', &Config::pos_l}, {'o', &Config::pos_o}, {'r', &Config::pos_r}};
    key = lowerAscii(key);
    if (isOneOf(key, kStrokeLetters)) return g_config.tone_stroke;
    for (const auto& [letter, enabled] : kPosSwitches) {
        if (letter == key) return g_config.pos_enabled && g_config.*enabled;
    }
    return false;
}

bool isStrokeCode(std::string_view code) {
    return !code.empty() &&
           std::ranges::all_of(code, [](char c) { return isOneOf(lowerAscii(c), kStrokeLetters); });
}

bool isSemicolonPinyinKey() {
    const ShuangpinScheme scheme = g_config.shuangpin_scheme;
    return (g_config.mode == InputMode::Shuangpin && scheme == ShuangpinScheme::A) ||
           scheme == ShuangpinScheme::B || scheme == ShuangpinScheme::C ||
           !g_config.semi_finals.empty();
}

bool semicolonContinuesSyllable(const TypedInput& input) {
    return isSemicolonPinyinKey() && input.composing && !input.curSyllable.empty();
}

bool isSchemeCWithoutTones() {
    return g_config.shuangpin_scheme == ShuangpinScheme::C && !g_config.tone_enabled;
}

bool isFuzzyPairOn(char initial) {
    return g_config.fuzzy_all &&
           ((initial == 'z' && g_config.z_zh) || (initial == 'c' && g_config.c_ch) ||
            (initial == 's' && g_config.s_sh));
}

std::string fuzzyInitialVariant(std::string_view syllable) {
    return !syllable.empty() && isFuzzyPairOn(syllable.front()) ? retroflexTwin(syllable) : "";
}

std::string tonedKey(const KeyIndex& index, const std::string& syllable, int tone) {
    if (tone == 0) return syllable;
    for (const std::string& spelling : {syllable, fuzzyInitialVariant(syllable)}) {
        std::string key = spelling + std::to_string(tone);
        if (!spelling.empty() && !index.find(key).empty()) return key;
    }
    return syllable;
}

Readings readingsWithFuzzyTwin(std::string_view syllable) {
    Readings readings = {toDecomposedSpelling(syllable)};
    // Syllables with z, c and s are their own decomposed spelling.
    if (std::string twin = fuzzyInitialVariant(syllable); isValidSyllable(twin)) {
        readings.push_back(std::move(twin));
    }
    return readings;
}

std::string_view twinInitialOf(std::string_view syllable) {
    constexpr std::pair<std::string_view, std::string_view> kTwins[] = {
        {"z", "zh"}, {"c", "ch"}, {"s", "sh"}};
    if (syllable.empty() || !isFuzzyPairOn(syllable.front())) return {};
    const auto& [flat, retroflex] = *std::ranges::find(
        kTwins, syllable.front(), [](const auto& twins) { return twins.first.front(); });
    return syllable.starts_with(retroflex) ? flat : retroflex;
}

std::vector<std::string_view> twinInitialsOf(std::span<const std::string> syllables) {
    std::vector<std::string_view> initials;
    for (const std::string& syllable : syllables) initials.push_back(twinInitialOf(syllable));
    return initials;
}

bool spellsTwinInitial(std::string_view spelling, std::string_view twinInitial) {
    if (twinInitial.empty() || !spelling.starts_with(twinInitial)) return false;
    // z, c and s also begin zh, ch and sh, which are then as typed.
    if (twinInitial.size() == 1 && spelling.size() > 1 && spelling[1] == 'h') return false;
    return isDecomposedSyllable(retroflexTwin(spelling));
}

std::string initialStringOfKey(char key, bool shuangpin) {
    key = lowerAscii(key);
    if (key == 'x') return "fi";
    if (key == 'y') return "i";
    if (key == 'w') return "u";
    if (shuangpin && key == 'v') return "zh";
    if (shuangpin && key == 'i') return "ch";
    if (shuangpin && key == 'u') return "sh";
    return {key};
}

char initialOfKey(char key, bool shuangpin) {
    return initialStringOfKey(key, shuangpin).front();
}

int pageLimit() {
    return g_config.row_max == 8 ? 8 : 9;
}

bool vpanelVisible(int setting) {
    if (g_config.vpanel_pin == 0 || g_config.vpanel_pin == 1) return g_config.vpanel_pin == 1;
    return setting > 0;
}

}  // namespace zavu
