#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/settings/prompts.h"
#include "userdata/config.h"

// The keyboard picture of the Shuangpin page. A key is a small letter or ';'. The built-in finals
// come from the decoder, which must have been given the configuration (applyDecoderSettings).
namespace zavu {

inline constexpr std::array<std::string_view, 3> kKeyboardRows = {"qwertyuiop", "asdfghjkl;",
                                                                  "zxcvbnm"};

struct KeyLegend {
    std::string cap;
    std::string initial;
    std::string_view tone;
    std::string finals;
};

KeyLegend keyLegend(const Config& config, char key);

// Asks for the key's finals and stores them; true when the configuration is to be saved.
bool editKeyFinals(Config& config, char key, Prompts& prompts);

// From what the user typed to lower-case ASCII finals with single spaces between them, and back.
std::string normalizeFinalsText(std::string_view typed);
std::string finalsToDisplayText(std::string_view stored);

}  // namespace zavu
