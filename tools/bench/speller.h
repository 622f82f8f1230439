#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/input_state.h"

namespace zavu {

// How a typist spells each syllable.
struct Spelling {
    bool tones = false;  // The tone digits are typed as tone keys.
    bool flat = false;   // zh, ch and sh are typed as z, c and s, as many southerners do.
};

// Turns syllables into the keys that type them under the settings in force.
class Speller {
public:
    // Learns the Shuangpin keys by trying them all on `state`, so that it knows no layout itself.
    explicit Speller(InputState& state);

    // Blank-separated syllables in standard spelling, with or without tone digits.
    std::string keysOf(std::string_view syllables, Spelling spelling = {}) const;

private:
    // The readings of the keys typed as a syllable after another one; none where they make none.
    static Readings readingsOf(InputState& state, const std::string& keys);
    std::string shuangpinKeysOf(const std::string& decomposed, Spelling spelling) const;

    std::map<std::string, std::string> m_shuangpinKeys;  // By decomposed syllable.
    // By decomposed syllable with zh, ch or sh, the keys of z, c or s that type it fuzzily.
    std::map<std::string, std::string> m_flatKeys;
};

}  // namespace zavu
