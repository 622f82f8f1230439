#pragma once

#include <string_view>

#include "lexicon/main_dict.h"

namespace zavu {

struct CharReading {
    int tone = 0;          // That of the most frequent entry that has one; 0 when none has.
    bool neutral = false;  // The character is also read in the neutral tone.
};

// The tone of a character in one of its readings. A key needs a page's worth of answers at most, so
// they come straight from the key index and cost nothing while the dictionary loads.
class CharReadings {
public:
    explicit CharReadings(const MainDict& dict) : m_dict(dict) {}

    // `syllable` may carry a tone digit, which is ignored.
    CharReading find(std::string_view syllable, std::string_view character) const;

private:
    const MainDict& m_dict;
};

}  // namespace zavu
