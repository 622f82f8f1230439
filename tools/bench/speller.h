#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/input_state.h"

namespace zavu {

// Turns syllables into the keys that type them under the settings in force.
class Speller {
public:
    // Learns the Shuangpin keys by trying them all on `state`, so that it knows no layout itself.
    explicit Speller(InputState& state);

    // Blank-separated syllables in standard spelling; their tone digits are typed as tone keys
    // only when `withTones` is set.
    std::string keysOf(std::string_view syllables, bool withTones = false) const;

private:
    void tryKeys(InputState& state, const std::string& keys);

    std::map<std::string, std::string> m_shuangpinKeys;  // By decomposed syllable.
};

}  // namespace zavu
