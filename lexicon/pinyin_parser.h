#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavu {

// Typed between two syllables.
inline constexpr std::string_view kSyllableSeparators = "'-/";

struct ParseSwitches {
    bool tone = false;    // v, w, x, y and 1 to 4 after a syllable are tones.
    bool pos = false;     // A trailing a, e, o, f, j, k, l or r is a part-of-speech letter.
    bool stroke = false;  // A trailing h, s, p, d or z is a stroke letter.
    bool sylsep = false;  // Fill `segmentations`.
    bool medial = false;  // Decomposed spellings such as iou and fiang are syllables too.
    bool fuzzy = false;   // z, c and s may stand for zh, ch and sh.
};

// Typed Quanpin cut into syllables.
struct ParsedInput {
    std::vector<std::string> typedSyllables;
    std::vector<std::string> decomposedSyllables;
    std::string joinedDecomposed;  // Both joined texts end with the remainder.
    std::string joinedTyped;
    std::string remainder;           // The tail that is no syllable.
    int singleTone = 0;              // The tone of a one-syllable input.
    std::vector<int> syllableTones;  // One per syllable, 0 for none.
    char suffixLetter = 0;
    // The letters read with the suffix letter as a syllable of its own; empty when they do not.
    std::string altReadingText;
    std::vector<std::string> altReadingSyllables;
    // The tones where the suffix letter is read as a syllable or as the beginning of one: one per
    // typed syllable and one for that syllable, whose tone is the one typed after the letter.
    std::vector<int> suffixSyllableTones;
    // Up to eight other complete cuts, in decomposed spelling.
    std::vector<std::vector<std::string>> segmentations;

    bool hasSyllables() const { return !typedSyllables.empty(); }
    bool hasAltReading() const { return !altReadingSyllables.empty(); }
};

ParsedInput parsePinyinInput(std::string_view input, const ParseSwitches& switches);

// The longest beginning of the text that isValidSyllable accepts; empty when there is none.
std::string_view leadingSyllable(std::string_view text);

}  // namespace zavu
