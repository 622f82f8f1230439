#pragma once

#include <string_view>

#include "engine/input_state.h"

namespace zavu {

// Turns keys into Chinese punctuation. It remembers open quotation marks across inputs.
class Punctuator {
public:
    // `key` is what the key types without Shift. Empty when the key is no punctuation, or has
    // another job in this state of the input.
    std::string_view markFor(const InputState& state, char key, bool shift);
    // Whether markFor would give a mark, without changing what it gives next.
    static bool isMark(const InputState& state, char key, bool shift);
    // A digit went to the application, so that a full stop may be a decimal point.
    void digitTyped() { m_afterDigit = true; }

private:
    bool m_doubleQuoteOpen = false;
    bool m_singleQuoteOpen = false;
    bool m_afterDigit = false;
};

}  // namespace zavu
