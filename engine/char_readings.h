#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/main_dict.h"

namespace zavu {

struct CharReading {
    int tone = 0;          // That of the most frequent entry that has one; 0 when none has.
    bool neutral = false;  // The character is also read in the neutral tone.
};

struct CharQuery {
    std::string_view syllable;  // It may carry a tone digit, which is ignored.
    std::string_view character;
};

// The tone of a character in one of its readings. A key needs a page's worth of answers at most, so
// they come straight from the key index and cost nothing while the dictionary loads.
class CharReadings {
public:
    explicit CharReadings(const MainDict& dict) : m_dict(dict) {}

    CharReading find(std::string_view syllable, std::string_view character) const;
    // The answers in the order of the questions. The characters of a list mostly share their
    // syllable, whose hundreds of entries are then looked through once for all of them.
    std::vector<CharReading> find(std::span<const CharQuery> queries) const;
    // The word list also files common characters under their initial alone. This is the reading,
    // as a syllable code, of the character's most frequent entry that has a tone or is neutral
    // among those whose syllable begins with the initial; empty when it has none.
    std::string spellOut(char initial, std::string_view character) const;

private:
    const MainDict& m_dict;
};

}  // namespace zavu
