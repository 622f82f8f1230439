#include "engine/shuangpin/readings.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/key_rules.h"
#include "lexicon/shuangpin_decoder.h"
#include "lexicon/shuangpin_scheme.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

// What keys decode to, kept while the decoder's settings stay as they are: each key's update
// decodes every syllable of the input dozens of times. The text services of all threads share it.
class DecodedReadings {
public:
    Readings of(std::string_view keys);

private:
    static constexpr std::size_t kMaxKnown = 4096;

    static Readings decode(std::string_view keys);

    std::mutex m_lock;
    std::uint64_t m_version = 0;
    std::unordered_map<std::string, Readings> m_known;
};

DecodedReadings g_decodedReadings;

struct RecitedInitial {
    std::string_view keys;
    std::string_view syllable;
    InitialTable table;  // The smallest one that holds it.
};

constexpr RecitedInitial kRecitedInitials[] = {
    {"b", "bi", InitialTable::Short},    {"p", "pi", InitialTable::Short},
    {"m", "mi", InitialTable::Short},    {"d", "di", InitialTable::Short},
    {"t", "ti", InitialTable::Short},    {"g", "ge", InitialTable::Short},
    {"k", "ke", InitialTable::Short},    {"h", "he", InitialTable::Short},
    {"z", "zi", InitialTable::Short},    {"c", "ci", InitialTable::Short},
    {"s", "si", InitialTable::Short},    {"zh", "zhi", InitialTable::Short},
    {"ch", "chi", InitialTable::Short},  {"sh", "shi", InitialTable::Short},
    {"zhi", "zhi", InitialTable::Short}, {"chi", "chi", InitialTable::Short},
    {"shi", "shi", InitialTable::Short}, {"f", "fi", InitialTable::Full},
    {"n", "ni", InitialTable::Full},     {"l", "li", InitialTable::Full},
    {"j", "ji", InitialTable::Full},     {"q", "qi", InitialTable::Full},
    {"x", "fi", InitialTable::Full},     {"r", "ri", InitialTable::Full},
};

constexpr ErhuaKey kErhuaKeys[] = {
    {"br", "bir"},   {"pr", "pir"},   {"tr", "tir"},   {"gr", "ger"}, {"kr", "ker"}, {"hr", "her"},
    {"zhr", "zhir"}, {"chr", "chir"}, {"shr", "shir"}, {"zr", "zir"}, {"cr", "cir"}, {"sr", "sir"},
};

Readings recitedWithTwin(std::string_view keys, InitialTable table) {
    const auto row = std::ranges::find(kRecitedInitials, keys, &RecitedInitial::keys);
    if (row == std::end(kRecitedInitials) || row->table > table) return {};
    return withFuzzyTwin(row->syllable);
}

// Null when a tone was typed on the syllable or it is no lone initial that the dictionary knows.
const Readings* untonedInitialSyllables(const KeyIndex& index, const TypedInput& input,
                                        std::size_t position) {
    if (toneAt(input.tones, position) > 0) return nullptr;
    const Readings& syllables = syllablesOfLoneInitial(index, input.syllables[position]);
    return syllables.empty() ? nullptr : &syllables;
}

}  // namespace

Readings decodedReadings(std::string_view keys) {
    return g_decodedReadings.of(keys);
}

Readings DecodedReadings::of(std::string_view keys) {
    const std::uint64_t version = decoderSettingsVersion();
    const std::scoped_lock lock(m_lock);
    if (version != m_version || m_known.size() == kMaxKnown) {
        m_known.clear();
        m_version = version;
    }
    std::string key(keys);
    if (const auto found = m_known.find(key); found != m_known.end()) return found->second;
    Readings readings = decode(keys);
    m_known.emplace(std::move(key), readings);
    return readings;
}

Readings DecodedReadings::decode(std::string_view keys) {
    Readings readings;
    for (const std::string& decoded : decodeShuangpin(keys)) {
        std::string reading = toneless(decoded);
        if (!reading.empty() && !contains(readings, reading))
            readings.push_back(std::move(reading));
    }
    if (readings.size() > 1 && std::ranges::any_of(readings, isDecomposedSyllable)) {
        std::erase_if(readings,
                      [](const std::string& reading) { return !isDecomposedSyllable(reading); });
    }
    return readings;
}

Readings withFuzzyTwin(std::string_view spelling) {
    Readings readings = {std::string(spelling)};
    if (std::string twin = fuzzyInitialVariant(spelling); !twin.empty()) {
        readings.push_back(std::move(twin));
    }
    return readings;
}

std::vector<std::string_view> twinInitialsOfInput(const TypedInput& input) {
    std::vector<std::string_view> initials;
    for (const std::string& keys : input.syllables) {
        initials.push_back(twinInitialOf(firstShuangpinToken(keys)));
    }
    return initials;
}

std::string_view pendingRetroflex(const TypedInput& input) {
    return input.curSyllable.size() == 1 ? zhChShInitialForKey(input.curSyllable.front()) : "";
}

std::string_view pendingVowel(const TypedInput& input) {
    const std::string_view keys = input.curSyllable;
    return keys.size() == 1 && isVowelKey(keys.front()) ? keys : "";
}

Readings tonedInitialReadings(std::string_view keys) {
    if (keys == "n") return {"ni", "nu"};
    return recitedWithTwin(keys, InitialTable::Short);
}

Readings recitedReadings(std::string_view keys, InitialTable table, FuzzyTwin twin) {
    Readings readings = keys.size() == 1 ? recitedWithTwin(keys, table) : Readings{};
    if (readings.empty()) return decodedReadings(keys);
    if (twin == FuzzyTwin::First) std::ranges::reverse(readings);
    return readings;
}

const Readings& syllablesOfLoneInitial(const KeyIndex& index, std::string_view keys) {
    static const Readings kNone;
    if (keys.size() != 1 || !isOneOf(keys.front(), kBareInitials)) return kNone;
    return index.syllablesByInitial(keys.front());
}

Readings tonedReadings(const TypedInput& input, std::size_t position) {
    const std::string& keys = input.syllables[position];
    Readings readings = toneAt(input.tones, position) > 0 ? tonedInitialReadings(keys) : Readings{};
    return readings.empty() ? decodedReadings(keys) : readings;
}

Readings searchReadings(const KeyIndex& index, const TypedInput& input, std::size_t position) {
    const Readings* syllables = untonedInitialSyllables(index, input, position);
    return syllables ? *syllables : tonedReadings(input, position);
}

Readings compositionReadings(const KeyIndex& index, const TypedInput& input, std::size_t position) {
    if (const Readings* syllables = untonedInitialSyllables(index, input, position)) {
        return *syllables;
    }
    const std::string& keys = input.syllables[position];
    return toneAt(input.tones, position) > 0 ? recitedReadings(keys, InitialTable::Full)
                                             : decodedReadings(keys);
}

const ErhuaKey* findErhuaKey(std::string_view keys) {
    const auto row = std::ranges::find(kErhuaKeys, keys, &ErhuaKey::keys);
    return row == std::end(kErhuaKeys) ? nullptr : row;
}

Readings erhuaBases(std::string_view keys) {
    const ErhuaKey* erhua = findErhuaKey(keys);
    if (!erhua) return {};
    Readings bases = withFuzzyTwin(erhua->withoutR());
    bases.front() = erhua->reading;
    return bases;
}

Readings withLetter(const Readings& readings, char letter) {
    Readings extended = readings;
    for (std::string& reading : extended) reading += letter;
    return extended;
}

Readings withoutSuffixLetters(Readings readings) {
    for (std::string& reading : readings) reading = stripSuffixLetter(reading);
    return readings;
}

}  // namespace zavu
