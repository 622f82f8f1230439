#include "lexicon/shuangpin_scheme.h"

#include <array>
#include <atomic>

#include "base/text.h"

namespace zavu {
namespace {

using Finals = FixedString<23>;

// The finals of the keys a to z.
constexpr std::array<std::string_view, 26> kBuiltInFinals = {
    "a",        "ei",       "uan iuan", "ai", "e",   "ang",  "eng",  "ing",   "i",
    "ong iong", "uai ian",  "ui in",    "an", "en",  "o uo", "ao",   "ou",    "iou",
    "ua ie",    "uang iao", "u",        "v",  "iue", "ia",   "iang", "un iun"};
// Schemes B and C have no key pair of their own for er.
constexpr std::string_view kFinalsOfRInSchemesBAndC = "iou er";

ShuangpinState g_state;
std::array<Finals, 26> g_customFinals;
Finals g_semiFinals;
std::atomic<std::uint64_t> g_version = 0;

Finals storedFinals(std::string_view text) {
    constexpr std::string_view kUmlaut = "ü";
    std::string finals(text);
    for (std::size_t at; (at = finals.find(kUmlaut)) != std::string::npos;) {
        finals.replace(at, kUmlaut.size(), "v");
    }
    return std::string_view(finals);
}

char letterOr(char key, char fallback) {
    return key == '\0' || isAsciiLetter(key) ? lowerAscii(key) : fallback;
}

bool marksZeroInitial(char key) {
    return lowerAscii(key) == 'h' &&
           ((g_state.schemeB && g_state.useHB) || (g_state.schemeC && g_state.useHC));
}

std::string_view builtInFinals(char key) {
    if (key == ';') return defaultSemicolonFinals();
    if (!isAsciiLower(key) || marksZeroInitial(key)) return {};
    if (key == 'r' && (g_state.schemeB || g_state.schemeC)) return kFinalsOfRInSchemesBAndC;
    return kBuiltInFinals[static_cast<std::size_t>(key - 'a')];
}

std::string_view customFinals(char key) {
    if (key == ';') return g_semiFinals.view();
    if (!isAsciiLetter(key) || marksZeroInitial(key)) return {};
    return g_customFinals[static_cast<std::size_t>(lowerAscii(key) - 'a')].view();
}

}  // namespace

void setCustomFinals(std::span<const std::string_view, 26> finalsByLetter) {
    std::ranges::transform(finalsByLetter, g_customFinals.begin(), storedFinals);
    ++g_version;
}

void setSemiFinals(std::string_view finals) {
    g_semiFinals = storedFinals(finals);
    ++g_version;
}

void setShuangpinFuzzy(bool z, bool c, bool s) {
    g_state.fuzzyZ = z;
    g_state.fuzzyC = c;
    g_state.fuzzyS = s;
    ++g_version;
}

void setInitialKeys(char zh, char ch, char sh) {
    constexpr ShuangpinState kDefaults;
    g_state.zhKey = letterOr(zh, kDefaults.zhKey);
    g_state.chKey = letterOr(ch, kDefaults.chKey);
    g_state.shKey = letterOr(sh, kDefaults.shKey);
    ++g_version;
}

void setGuideKey(char key) {
    g_state.guideKey = letterOr(key, ShuangpinState().guideKey);
    ++g_version;
}

void setSchemeB(bool on) {
    g_state.schemeB = on;
    ++g_version;
}

void setSchemeC(bool on) {
    g_state.schemeC = on;
    ++g_version;
}

void setUseHB(bool on) {
    g_state.useHB = on;
    ++g_version;
}

void setUseHC(bool on) {
    g_state.useHC = on;
    ++g_version;
}

const ShuangpinState& shuangpinState() {
    return g_state;
}

std::uint64_t decoderSettingsVersion() {
    return g_version;
}

std::vector<std::string_view> finalsForKey(char key) {
    const std::string_view custom = trimBlanks(customFinals(key));
    return splitBySpaces(custom.empty() ? builtInFinals(key) : custom);
}

std::string finalsLabelForKey(char key) {
    return std::string(builtInFinals(lowerAscii(key)));
}

std::string_view defaultSemicolonFinals() {
    return "ing";
}

}  // namespace zavu
