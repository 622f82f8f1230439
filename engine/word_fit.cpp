/*
 * Tests dictionary words against the typed readings, tones and fuzzy initials. The reading and
 * tone tests walk an entry's stored syllables through allSyllables and stop at the first that
 * disagrees; a syllable beyond the given readings counts as agreeing. For fuzzy initials,
 * FuzzyTwins keeps the positions that have a twin and asks a TwinCodes cache about each code. It
 * holds that cache by reference and the initials as views, so both must outlive it.
 */
#include "engine/word_fit.h"

#include "engine/key_rules.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

// The fewest syllables that spell the letters; 1 when they cannot be cut into syllables.
std::size_t syllablesIn(std::string_view letters) {
    constexpr std::size_t kNoCut = SIZE_MAX;
    std::vector<std::size_t> fewest(letters.size() + 1, kNoCut);  // Per length of beginning.
    fewest[0] = 0;
    for (std::size_t end = 1; end <= letters.size(); ++end) {
        for (std::size_t start = end - std::min(end, kMaxSyllableLength); start < end; ++start) {
            // The check for kNoCut also keeps the sum below from wrapping: SIZE_MAX + 1 would be 0
            // and win as the minimum.
            if (fewest[start] != kNoCut &&
                isDecomposedSyllable(letters.substr(start, end - start))) {
                fewest[end] = std::min(fewest[end], fewest[start] + 1);
            }
        }
    }
    // The result is at least 1, even for an empty run, so pinyinAgreesWithTones can subtract 1
    // from its count.
    return letters.empty() || fewest.back() == kNoCut ? 1 : fewest.back();
}

}  // namespace

bool isReading(std::string_view code, const Readings& readings) {
    return std::ranges::any_of(
        readings, [&](const std::string& reading) { return tonelessEquals(code, reading); });
}

bool beginsWithReadings(const DictEntry& entry, std::span<const Readings> positions) {
    return allSyllables(entry, 0, [&](std::string_view code, std::size_t position) {
        return position >= positions.size() || isReading(code, positions[position]);
    });
}

bool spells(const DictEntry& entry, std::span<const Readings> positions, bool dropMarker,
            std::size_t offset) {
    return allSyllables(entry, offset, [&](std::string_view code, std::size_t position) {
        return position >= positions.size() ||
               contains(positions[position], stripToneAndSuffix(code, dropMarker));
    });
}

TwinCodes::Answer TwinCodes::answerFor(std::string_view code) {
    const auto initialOfTwin = [&](bool dropMarker) -> std::uint64_t {
        const std::string spelling = stripToneAndSuffix(code, dropMarker);
        // Only one initial can be a twin's: z is not that of zhi.
        const bool retroflex = spelling.size() > 1 && spelling[1] == 'h';
        const std::string_view initial = std::string_view(spelling).substr(0, retroflex ? 2 : 1);
        return spellsTwinInitial(spelling, initial) ? *packedText(initial) : 0;
    };
    // The code alone does not tell whether its word has a marker letter, so both answers are kept
    // and spellsTwin chooses.
    return {initialOfTwin(false), initialOfTwin(true)};
}

TwinCodes::Answer TwinCodes::of(std::string_view code) const {
    // No code of the word list is longer than the number holds.
    const std::optional<std::uint64_t> packed = packedText(code);
    // Without a packed number there is no key to keep the answer under, so it is worked out on
    // each call.
    if (!packed) return answerFor(code);
    if (const auto known = m_known.find(*packed); known != m_known.end()) return known->second;
    return m_known.emplace(*packed, answerFor(code)).first->second;
}

FuzzyTwins::FuzzyTwins(std::span<const std::string_view> twinInitials, const TwinCodes& codes)
    : m_codes(codes) {
    for (std::size_t i = 0; i < twinInitials.size(); ++i) {
        const std::string_view initial = twinInitials[i];
        // Positions without a twin are left out, but the index stays that of the input: "" and
        // "zh" give one position, with index 1. The ascending order lets spelledBy stop at the
        // first position past the entry.
        if (!initial.empty()) m_positions.push_back({i, initial, *packedText(initial)});
    }
}

bool FuzzyTwins::spellsTwin(const Position& position, std::string_view code,
                            const DictEntry& entry) const {
    const TwinCodes::Answer answer = m_codes.of(code);
    const bool plain = answer.plain == position.packedInitial;
    const bool marked = answer.marked == position.packedInitial;
    // The entry's markers are scanned only when the two answers differ.
    return plain == marked ? plain : entry.hasMarkerLetter() ? marked : plain;
}

int storedTone(const DictEntry& character) {
    if (const int tone = firstTone(character.syllableCode(0))) return tone;
    return isToneDigit(character.classDigit()) ? character.classDigit() - '0' : 0;
}

bool allowsTypedTones(const DictEntry& entry, std::span<const int> tones) {
    return allSyllables(entry, 0, [&](std::string_view code, std::size_t position) {
        const int typed = toneAt(tones, position);
        // A missing tone on either side agrees; typed 3 against a stored 4 does not.
        return typed == 0 || lastTone(code) == 0 || lastTone(code) == typed;
    });
}

bool pinyinAgreesWithTones(std::string_view pinyin, std::span<const int> tones) {
    if (!anyTone(tones)) return true;
    std::size_t syllables = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pinyin.size(); ++i) {
        if (!endsSyllable(pinyin[i])) continue;
        syllables += syllablesIn(pinyin.substr(start, i - start));
        start = i + 1;
        // A run of letters before a tone may hold several syllables, and the tone belongs to the
        // last. In uo3deshu1 the 3 is compared with the first typed tone, then deshu adds two
        // syllables and the 1 is compared with the third. The tone typed for de is not compared.
        const int typed = toneAt(tones, syllables - 1);
        if (typed > 0 && typed != pinyin[i] - '0') return false;
    }
    return true;
}

}  // namespace zavu
