#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/typed_input.h"

// Comparing dictionary words with what was typed. `offset` is the position in the input of the
// entry's first syllable.
namespace zavu {

// Whether `test(code, position)` holds for each syllable of the entry.
template <typename Test>
bool allSyllables(const DictEntry& entry, std::size_t offset, Test test) {
    for (int i = 0; i < entry.numSyllables(); ++i) {
        if (!test(entry.syllableCode(i), offset + static_cast<std::size_t>(i))) return false;
    }
    return true;
}

// Every typed tone is on its syllable; one stored without a tone does not carry it.
inline bool carriesTypedTones(const DictEntry& entry, std::span<const int> tones,
                              std::size_t offset = 0) {
    return allSyllables(entry, offset, [&](std::string_view code, std::size_t position) {
        return toneAt(tones, position) == 0 || lastTone(code) == tones[position];
    });
}

// No syllable is stored with another tone than the one typed.
inline bool allowsTypedTones(const DictEntry& entry, std::span<const int> tones) {
    return allSyllables(entry, 0, [&](std::string_view code, std::size_t position) {
        const int typed = toneAt(tones, position);
        return typed == 0 || lastTone(code) == 0 || lastTone(code) == typed;
    });
}

// Each syllable, less tone and marker, is a reading of its position, as far as there are positions.
inline bool spells(const DictEntry& entry, std::span<const Readings> positions, bool dropMarker,
                   std::size_t offset = 0) {
    return allSyllables(entry, offset, [&](std::string_view code, std::size_t position) {
        return position >= positions.size() ||
               contains(positions[position], stripToneAndSuffix(code, dropMarker));
    });
}

// The code without its tone is one of the readings; a marker letter counts as part of it.
inline bool isReading(std::string_view code, const Readings& readings) {
    return std::ranges::any_of(
        readings, [&](const std::string& reading) { return tonelessEquals(code, reading); });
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

}  // namespace zavu
