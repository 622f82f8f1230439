#pragma once

#include <cstddef>
#include <string_view>

#include "engine/typed_input.h"
#include "lexicon/key_index.h"
#include "lexicon/syllable_code.h"

// What the keys of one Shuangpin syllable may stand for, toneless and in decomposed spelling.
namespace zavu {

// The completed syllables, and the one being typed.
inline std::size_t pendingCount(const TypedInput& input) {
    return input.syllables.size() + (input.curSyllable.empty() ? 0 : 1);
}

// The decoder's readings, each once. A key types two finals of which usually only one fits the
// initial; the misfits (zhiong, hie) are left out unless there is nothing else.
Readings decodedReadings(std::string_view keys);

// The spelling, followed by its z, c or s twin while that fuzzy pair is on.
Readings withFuzzyTwin(std::string_view spelling);
// Per completed syllable, the twinInitialOf the syllable that its keys type.
std::vector<std::string_view> twinInitialsOfInput(const TypedInput& input);

// zh, ch or sh when the scheme's key for it is pending alone; else empty.
std::string_view pendingRetroflex(const TypedInput& input);
// The pending key when it is a vowel that is a syllable by itself; else empty.
std::string_view pendingVowel(const TypedInput& input);

// An initial typed with a tone but without its final: b is bi, n is ni and nu, and z, zh and zhi
// are zi or zhi, followed by the fuzzy twin. Empty for all other keys.
Readings tonedInitialReadings(std::string_view keys);

enum class InitialTable { Short, Full };  // Short lacks f, n, l, j, q, x and r.
enum class FuzzyTwin { Last, First };
// A lone initial as the syllable by which it is recited (b is bi, g is ge); else decodedReadings.
Readings recitedReadings(std::string_view keys, InitialTable table,
                         FuzzyTwin twin = FuzzyTwin::Last);

// Every syllable of the dictionary that begins with a lone initial; empty for all other keys.
const Readings& syllablesOfLoneInitial(const KeyIndex& index, std::string_view keys);

// The readings of a completed syllable, from the narrowest to the widest use of a lone initial.
// With a tone it is tonedInitialReadings, without one it stays a letter:
Readings tonedReadings(const TypedInput& input, std::size_t position);
// Likewise, but without a tone it is any of its syllables:
Readings searchReadings(const KeyIndex& index, const TypedInput& input, std::size_t position);
// Likewise, and with a tone every initial is its recited syllable:
Readings compositionReadings(const KeyIndex& index, const TypedInput& input, std::size_t position);

// An initial followed by r stands for an erhua syllable whose vowel was left out.
struct ErhuaKey {
    std::string_view keys;
    std::string_view reading;

    std::string_view withoutR() const { return reading.substr(0, reading.size() - 1); }
};
const ErhuaKey* findErhuaKey(std::string_view keys);
// Its reading, and its fuzzy twin without the r; empty for all other keys.
Readings erhuaBases(std::string_view keys);

inline void appendReadings(Readings& readings, const Readings& more) {
    readings.insert(readings.end(), more.begin(), more.end());
}
// Every reading with the letter appended.
Readings withLetter(const Readings& readings, char letter);
// Every reading after stripSuffixLetter.
Readings withoutSuffixLetters(Readings readings);

}  // namespace zavu
