#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The process-wide settings of the Shuangpin decoder. Scheme A is in use while neither B nor C is.
namespace zavu {

// Finals are separated by spaces; an empty text leaves the key its built-in finals.
void setCustomFinals(std::span<const std::string_view, 26> finalsByLetter);
void setSemiFinals(std::string_view finals);
void setShuangpinFuzzy(bool z, bool c, bool s);
// 0 assigns no key; anything but a letter assigns the default.
void setInitialKeys(char zh, char ch, char sh);
void setGuideKey(char key);
void setSchemeB(bool on);
void setSchemeC(bool on);
void setUseHB(bool on);
void setUseHC(bool on);
// Changes with each change of these settings, so that what was decoded under them can be kept.
std::uint64_t decoderSettingsVersion();

struct ShuangpinState {
    bool schemeB = false;
    bool schemeC = false;
    bool useHB = true;  // H as second key marks a syllable without initial.
    bool useHC = false;
    char zhKey = 'a';
    char chKey = 'e';
    char shKey = 'o';
    char guideKey = 'o';  // In scheme C, typed first for a syllable without initial.
    bool fuzzyZ = false;
    bool fuzzyC = false;
    bool fuzzyS = false;
};

const ShuangpinState& shuangpinState();

// The finals that a key types under the current settings.
std::vector<std::string_view> finalsForKey(char key);
// The built-in finals of a key in the scheme in use, separated by spaces.
std::string finalsLabelForKey(char key);
std::string_view defaultSemicolonFinals();

}  // namespace zavu
