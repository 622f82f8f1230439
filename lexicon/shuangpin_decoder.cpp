#include "lexicon/shuangpin_decoder.h"

#include <algorithm>

#include "lexicon/shuangpin_scheme.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

// Far more than one syllable can have; only a long run of keys reaches it.
constexpr std::size_t kMaxReadings = 256;

struct KeyPairFinal {
    char first;
    char second;
    std::string_view final;
};
constexpr KeyPairFinal kKeyPairFinals[] = {{'a', 'g', "ang"}, {'e', 'g', "eng"}, {'i', 'o', "iue"}};

struct MedialFinal {
    char medial;
    std::string_view final;
    std::string_view combined;
};
constexpr MedialFinal kMedialFinals[] = {
    {'i', "a", "ia"},     {'i', "an", "ian"},   {'i', "ang", "iang"}, {'i', "ao", "iao"},
    {'i', "eng", "ing"},  {'i', "ong", "iong"}, {'i', "ou", "iou"},   {'i', "v", "iu"},
    {'i', "uan", "iuan"}, {'i', "un", "iun"},   {'u', "a", "ua"},     {'u', "an", "uan"},
    {'u', "ang", "uang"}, {'u', "ai", "uai"},   {'u', "ei", "uei"},   {'u', "eng", "ueng"},
    {'u', "en", "uen"},   {'u', "o", "uo"}};

constexpr std::string_view kZeroInitialFinals[] = {"a",  "ai", "an",  "ang", "ao", "e",
                                                   "ei", "en", "eng", "er",  "o",  "ou"};

bool isShuangpinInitial(std::string_view key) {
    return isRetroflex(key) || (isAsciiLower(key[0]) && !isOneOf(key[0], "aeiou"));
}

bool isFuzzy(char initial) {
    const ShuangpinState& state = shuangpinState();
    return (initial == 'z' && state.fuzzyZ) || (initial == 'c' && state.fuzzyC) ||
           (initial == 's' && state.fuzzyS);
}

std::string joined(std::string_view initial, std::string_view final) {
    return std::string(initial).append(final);
}

std::string_view keyPairFinal(char first, char second) {
    for (const KeyPairFinal& pair : kKeyPairFinals) {
        if (pair.first == first && pair.second == second) return pair.final;
    }
    return {};
}

void composeMedialFinal(char first, char second, Readings& readings) {
    if (first != 'i' && first != 'u') return;
    for (const std::string_view final : finalsForKey(second)) {
        for (const MedialFinal& row : kMedialFinals) {
            if (row.medial == first && row.final == final) readings.emplace_back(row.combined);
        }
    }
}

// The key f types x before i and ü; z, c and s type zh, ch and sh where only those take the final.
std::string adjustInitial(std::string_view initial, std::string_view final) {
    if (initial == "f" && isOneOf(final[0], "iv")) return "x";
    const bool flat = initial.size() == 1 && isOneOf(initial[0], "zcs");
    if (flat && final[0] == 'u' && !isValidSyllable(joined(initial, final))) {
        return retroflexTwin(initial);
    }
    return std::string(initial);
}

// The finals are in decomposed spelling, which x does not take.
std::string_view finalAfterX(std::string_view final) {
    if (final == "iou") return "iu";
    return final == "iuan" || final == "iun" || final == "iue" ? final.substr(1) : final;
}

void addSyllable(std::string_view key, std::string_view final, Readings& readings) {
    const std::string initial = adjustInitial(key, final);
    if (initial == "x") final = finalAfterX(final);
    readings.push_back(joined(initial, final));
    if (!isFuzzy(key[0])) return;
    // Of two twins the one with zh, ch or sh comes first.
    readings.insert(readings.end() - (isRetroflex(initial) ? 0 : 1),
                    joined(retroflexTwin(initial), final));
}

// A second key without finals stands for itself.
void addLiteralSyllable(std::string_view key, std::string_view second, Readings& readings) {
    const std::string initial = adjustInitial(key, second);
    readings.push_back(joined(initial, second));
    if (key.size() == 1 && isFuzzy(key[0]))
        readings.push_back(joined(retroflexTwin(initial), second));
}

Readings decodeKeyPair(std::string_view first, std::string_view second) {
    if (second.empty()) return {std::string(first)};
    const char secondKey = second.size() == 1 ? second[0] : '\0';
    if (const auto final = keyPairFinal(first[0], secondKey); !final.empty()) {
        return {std::string(final)};
    }
    Readings readings;
    if (isShuangpinInitial(first)) {
        const auto finals = finalsForKey(secondKey);
        if (finals.empty()) addLiteralSyllable(first, second, readings);
        for (const std::string_view final : finals) addSyllable(first, final, readings);
    }
    composeMedialFinal(first[0], secondKey, readings);
    if (readings.empty()) readings.push_back(joined(first, second));
    return readings;
}

// Empty when the key has none.
std::string_view zeroInitialFinalForKey(char key) {
    for (const std::string_view final : finalsForKey(lowerAscii(key))) {
        if (contains(kZeroInitialFinals, final)) return final;
    }
    return {};
}

std::string_view finalMarkedByH(char first, char second, bool useH) {
    return useH && lowerAscii(second) == 'h' ? zeroInitialFinalForKey(first) : "";
}

std::string_view finalAfterGuideKey(char first, char second) {
    return lowerAscii(first) == shuangpinState().guideKey ? zeroInitialFinalForKey(second) : "";
}

std::string withRetroflexInitial(std::string_view code) {
    const ShuangpinState& state = shuangpinState();
    const std::string pair = lowerAscii(code);
    if (pair[0] == state.zhKey) return {'z', 'h', pair[1]};
    if (pair[0] == state.chKey) return {'c', 'h', pair[1]};
    if (pair[0] == state.shKey) return {'s', 'h', pair[1]};
    return std::string(code);
}

// Typed alone, zh, ch and sh are z, c or s and the final that h stands for, where that makes one.
bool isInitialAndFinalH(std::string_view keys) {
    const auto completesSyllable = [keys](std::string_view final) {
        return isValidSyllable(joined(keys.substr(0, 1), final));
    };
    return isRetroflex(keys) && std::ranges::any_of(finalsForKey('h'), completesSyllable);
}

std::string_view leadingToken(std::string_view keys) {
    return keys.substr(0, isRetroflex(keys.substr(0, 2)) ? 2 : 1);
}

}  // namespace

std::vector<std::string_view> tokenizeShuangpin(std::string_view keys) {
    if (isInitialAndFinalH(keys)) return {keys.substr(0, 1), keys.substr(1)};
    std::vector<std::string_view> tokens;
    while (!keys.empty()) {
        tokens.push_back(leadingToken(keys));
        keys.remove_prefix(tokens.back().size());
    }
    return tokens;
}

std::string_view firstShuangpinToken(std::string_view keys) {
    return isInitialAndFinalH(keys) ? keys.substr(0, 1) : leadingToken(keys);
}

Readings decodeShuangpin(std::string_view keys) {
    const std::vector<std::string_view> tokens = tokenizeShuangpin(keys);
    Readings readings;
    for (std::size_t i = 0; i < tokens.size(); i += 2) {
        Readings pair = decodeKeyPair(tokens[i], i + 1 < tokens.size() ? tokens[i + 1] : "");
        readings = i == 0 ? std::move(pair) : extendKeys(readings, pair, kMaxReadings);
    }
    for (std::string& reading : readings) reading = toDecomposedSpelling(reading);
    return readings;
}

bool isShuangpinSyllableCode(char first, char second) {
    Readings medials;
    composeMedialFinal(first, second, medials);
    return !medials.empty() || !keyPairFinal(first, second).empty();
}

bool isZeroInitialB(char first, char second) {
    const ShuangpinState& state = shuangpinState();
    return state.schemeB && !finalMarkedByH(first, second, state.useHB).empty();
}

bool isZeroInitialC(char first, char second) {
    const ShuangpinState& state = shuangpinState();
    return state.schemeC && (!finalMarkedByH(first, second, state.useHC).empty() ||
                             !finalAfterGuideKey(first, second).empty());
}

std::string expandSchemeBPair(std::string_view code) {
    const ShuangpinState& state = shuangpinState();
    if (!state.schemeB || code.size() != 2) return std::string(code);
    const std::string_view final = finalMarkedByH(code[0], code[1], state.useHB);
    return final.empty() ? withRetroflexInitial(code) : std::string(final);
}

std::string expandSchemeCPair(std::string_view code) {
    const ShuangpinState& state = shuangpinState();
    if (!state.schemeC || code.size() != 2) return std::string(code);
    std::string_view final = finalMarkedByH(code[0], code[1], state.useHC);
    if (final.empty()) final = finalAfterGuideKey(code[0], code[1]);
    if (!final.empty()) return std::string(final);

    const std::string pair = lowerAscii(code);
    if (pair[0] != 'y' && pair[0] != 'w') return withRetroflexInitial(code);
    const char medial = pair[0] == 'y' ? 'i' : 'u';
    return pair[1] == medial ? std::string{medial} : std::string{medial, pair[1]};
}

bool hasTonedSyllable(const KeyIndex& index, std::string_view keys) {
    return std::ranges::any_of(decodeShuangpin(keys), [&index](const std::string& reading) {
        const auto byTone = index.findWithEachTone(toneless(reading));
        return std::any_of(byTone.begin() + 1, byTone.end(),
                           [](auto entries) { return !entries.empty(); });
    });
}

}  // namespace zavu
