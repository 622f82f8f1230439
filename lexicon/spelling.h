#pragma once

#include <span>
#include <string>
#include <string_view>

// The keys v, w, x and y type tones, so the lexicon spells without them: ya is ia, wu is u, xiang
// is fiang, ju is jiu and jiu is jiou. Dictionary syllables and index keys use this decomposed
// spelling.
namespace zavu {

inline constexpr std::size_t kMaxSyllableLength = 6;

// Both lower-case their argument and convert it only when the whole of it is one syllable.
std::string toDecomposedSpelling(std::string_view syllable);
std::string toStandardSpelling(std::string_view syllable);

// The valid syllables in standard spelling, ü written as v.
std::span<const std::string_view> standardSyllables();

// A standard syllable, or a decomposed one without initial such as iou.
bool isValidSyllable(std::string_view text);
// A standard syllable; with `medial` also a decomposed one without initial or with f for x.
bool isValidSyllableExt(std::string_view text, bool medial);
// A syllable as the dictionary may spell it, in lower case.
bool isDecomposedSyllable(std::string_view text);

// Numbered pinyin in decomposed spelling for people: zhong1guo2 gives "zhōng guó".
std::string toToneMarkedPinyin(std::string_view numbered);

// 1 to 4 for v, w, x and y in either case; 0 for any other key.
constexpr int toneFromKey(char key) {
    if (key >= 'v' && key <= 'y') return key - 'v' + 1;
    return key >= 'V' && key <= 'Y' ? key - 'V' + 1 : 0;
}
// In lower case.
std::string withoutToneKeys(std::string_view keys);
constexpr char keyForTone(int tone) {
    return static_cast<char>('v' + tone - 1);
}

}  // namespace zavu
