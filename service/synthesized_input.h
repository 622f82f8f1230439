#pragma once

#include <string_view>

namespace zavu {

// Types into the focused window with SendInput. These keystrokes come back through the key sink.
class SynthesizedInput {
public:
    void commitTextViaSendInput(std::string_view text);

    // For each stroke of Shift or Ctrl that the key sink sees: true when it is one of ours.
    bool swallowModifierStroke();
    // Strokes that went to another window will never come back.
    void forgetModifierStrokes() { m_swallowCount = 0; }

private:
    int m_swallowCount = 0;
};

}  // namespace zavu
