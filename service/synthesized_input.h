#pragma once

#include <string_view>

namespace zavu {

// Types into the focused window with SendInput. These keystrokes come back through the key sink.
class SynthesizedInput {
public:
    void commitTextViaSendInput(std::string_view text);
};

}  // namespace zavu
