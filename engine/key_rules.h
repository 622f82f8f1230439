#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/typed_input.h"
#include "lexicon/pinyin_parser.h"

// What a key means under the settings in g_config.
namespace zavu {

class KeyIndex;

// The scheme types zh, ch or sh with v, so that the V mode takes Shift+V.
bool schemeUsesV();
char vKeyForScheme();
bool isVKey(char key);
inline bool startsWithVKey(std::string_view keys) {
    return !keys.empty() && isVKey(keys.front());
}
inline bool isLoneVKey(std::string_view keys) {
    return keys.size() == 1 && isVKey(keys.front());
}

// "zh", "ch" or "sh" when scheme B or C types it with this key, else empty.
std::string_view zhChShInitialForKey(char key);
// "zhi", "chi" or "shi" likewise.
std::string_view zhChShSyllableForKey(char key);
inline bool isZhChShKey(char key) {
    return !zhChShInitialForKey(key).empty();
}
// A vowel that the scheme has not taken for one of them.
inline bool isVowelKey(char key) {
    return isOneOf(key, "aeiou") && !isZhChShKey(key);
}

ParseSwitches configuredParseSwitches();

bool isSuffixKeyEnabled(char key);
bool isStrokeCode(std::string_view code);
bool isSemicolonPinyinKey();
bool semicolonContinuesSyllable(const TypedInput& input);
// Scheme C with the tone keys off: v, w, x and y are letters like any other.
bool isSchemeCWithoutTones();

// The fuzzy pair of z, c or s is on; false for any other letter.
bool isFuzzyPairOn(char initial);
// The syllable's retroflexTwin while its pair is on, else empty.
std::string fuzzyInitialVariant(std::string_view syllable);
// The key of the syllable's characters in the tone typed after it, or of its twin's where only the
// twin has that tone; the syllable itself where neither has, or no tone was typed.
std::string tonedKey(const KeyIndex& index, const std::string& syllable, int tone);
// A typed syllable, then that variant where it is a syllable too, in decomposed spelling.
Readings readingsWithFuzzyTwin(std::string_view syllable);
// The initial of the syllable's fuzzy twin while its pair is on: zh for zi, z for zhi; else empty.
std::string_view twinInitialOf(std::string_view syllable);
std::vector<std::string_view> twinInitialsOf(std::span<const std::string> syllables);
// The spelling begins with that initial, and with the other one it is a syllable as well: zhua has
// no twin, so the keys of zua type it.
bool spellsTwinInitial(std::string_view spelling, std::string_view twinInitial);

// The beginning, in decomposed spelling, of the syllables that a key typed alone stands for: x is
// fi, y is i and w is u; in Shuangpin also v is zh, i is ch and u is sh.
std::string initialStringOfKey(char key, bool shuangpin);
char initialOfKey(char key, bool shuangpin);
// Decomposed spelling writes x as fi, so a first letter f fits both keys. False when the key is f
// or x and the syllable belongs to the other one.
inline bool agreesOnFAndX(std::string_view code, char key) {
    return !isOneOf(key, "fx") || code.starts_with("fi") == (key == 'x');
}

// Candidates on a full page, 8 or 9.
int pageLimit();
// Whether the vertical list behind one of the two long-word settings is wanted.
bool vpanelVisible(int setting);

}  // namespace zavu
