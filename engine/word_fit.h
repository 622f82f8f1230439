#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/text.h"
#include "engine/typed_input.h"

// Whether a word can be what was typed. Each test goes only as far as both the word and the input.
// `offset` is the position in the input of the word's first syllable.
namespace zavu {

// How many user-created words a search looks at, the most frequent first.
inline constexpr std::size_t kMaxUserWordsSearched = 10000;

// Whether `test(code, position)` holds for each syllable of the entry.
template <typename Test>
bool allSyllables(const DictEntry& entry, std::size_t offset, Test test) {
    for (int i = 0; i < entry.numSyllables(); ++i) {
        if (!test(entry.syllableCode(i), offset + static_cast<std::size_t>(i))) return false;
    }
    return true;
}

// Calls `visit(entry, offset)` for each dictionary word of a candidate that has an entry.
template <typename Visit>
void forEachWord(const MainDict& dict, const MatchResult& result, Visit visit) {
    std::size_t offset = 0;
    const auto step = [&](EntryIndex entry, int ownSyllables) {
        if (entry >= 0) visit(dict.entryAt(entry), offset);
        offset += static_cast<std::size_t>(entry >= 0 ? dict.entryAt(entry).numSyllables()
                                                      : ownSyllables);
    };
    if (result.composed && !result.own().segments.empty()) {
        for (const ComposeSegment& word : result.own().segments) step(word.entry, word.syllables);
    } else {
        step(result.entry, 0);
        if (result.composed) step(result.rightEntry, 0);
    }
}

// Whether `test` holds for the text, or for it with the h after one z, c or s added or left out.
template <typename Test>
bool holdsUpToOneH(const std::string& text, Test test) {
    return test(text) || std::ranges::any_of(oneHVariants(text), test);
}

// The code without its tone is one of the readings; a marker letter counts as part of it.
bool isReading(std::string_view code, const Readings& readings);
// Each syllable of the entry is one of the readings at its position.
bool beginsWithReadings(const DictEntry& entry, std::span<const Readings> positions);
// Likewise, once stripToneAndSuffix has taken the marker letters off.
bool spells(const DictEntry& entry, std::span<const Readings> positions, bool dropMarker,
            std::size_t offset = 0);

// Of a syllable code, the initial that it has where it spells a fuzzy twin: zh for zhi4, whose twin
// si is a syllable, none for zhua1, as zua is none. The lists of every key ask this of hundreds of
// words, which share a few hundred codes, so each code is worked out once and kept.
class TwinCodes {
public:
    // As packedText gives the initial, 0 for none.
    struct Answer {
        std::uint64_t plain = 0;   // For a word without a marker letter.
        std::uint64_t marked = 0;  // For one with: a marker letter is then left off the code.
    };

    Answer of(std::string_view code) const;

private:
    static Answer answerFor(std::string_view code);

    // By the packedText of the code.
    mutable std::unordered_map<std::uint64_t, Answer> m_known;
};

// Tells the entries that at some position have the initial of the fuzzy twin of the syllable typed
// there, as twinInitialOf gives it per position, and spell the typed syllable with the typed one.
// A list asks this of hundreds of words, so the usual answer, a syllable that begins otherwise, is
// given at once.
class FuzzyTwins {
public:
    FuzzyTwins(std::span<const std::string_view> twinInitials, const TwinCodes& codes);

    // No typed syllable has a twin.
    bool none() const { return m_positions.empty(); }

    bool spelledBy(const DictEntry& entry, std::size_t offset = 0) const {
        for (const Position& position : m_positions) {
            if (position.index < offset) continue;
            const std::size_t syllable = position.index - offset;
            if (std::cmp_greater_equal(syllable, entry.numSyllables())) break;
            const std::string_view code = entry.syllableCode(static_cast<int>(syllable));
            if (beginsWithInitial(code, position.initial) && spellsTwin(position, code, entry)) {
                return true;
            }
        }
        return false;
    }

private:
    // In the order of the input.
    struct Position {
        std::size_t index;
        std::string_view initial;
        std::uint64_t packedInitial;
    };

    // Whether the code begins with the initial, z not counting as the beginning of zh.
    static bool beginsWithInitial(std::string_view code, std::string_view initial) {
        const bool retroflex = code.size() > 1 && lowerAscii(code[1]) == 'h';
        return !code.empty() && lowerAscii(code.front()) == initial.front() &&
               retroflex == (initial.size() > 1);
    }
    bool spellsTwin(const Position& position, std::string_view code, const DictEntry& entry) const;

    const TwinCodes& m_codes;
    std::vector<Position> m_positions;
};

// The tone of a character's record, from its syllable or else its class digit; 0 for none.
int storedTone(const DictEntry& character);
// Unlike carriesTypedTones, a syllable stored without a tone goes with any.
bool allowsTypedTones(const DictEntry& entry, std::span<const int> tones);
// Likewise for joined pinyin, where a neutral syllable runs into the next one: uo3deshu1.
bool pinyinAgreesWithTones(std::string_view pinyin, std::span<const int> tones);

}  // namespace zavu
