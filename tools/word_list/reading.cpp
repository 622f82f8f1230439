/*
 * Turns written pinyin into syllables of a spelling and a tone, and turns those into slot codes,
 * homophone keys and display forms. parseReading takes tone marks and digits alike, so the other
 * functions work from one uniform shape. An erhua stays an element of its own in the reading;
 * syllableCodes and markedPinyin attach it to the syllable before.
 */
#include "tools/word_list/reading.h"

#include <array>

#include "base/text.h"
#include "lexicon/spelling.h"
#include "lexicon/syllable_code.h"

namespace zavu {
namespace {

struct MarkedVowel {
    char letter;
    std::array<std::string_view, 5> byTone;
};

// The place in byTone is the tone, so the order matters: ǔ stands fourth and gives u with tone 3.
// Place 0 is the unmarked vowel, which leaves the tone as it was.
constexpr MarkedVowel kMarkedVowels[] = {
    {'a', {"a", "ā", "á", "ǎ", "à"}}, {'e', {"e", "ē", "é", "ě", "è"}},
    {'i', {"i", "ī", "í", "ǐ", "ì"}}, {'o', {"o", "ō", "ó", "ǒ", "ò"}},
    {'u', {"u", "ū", "ú", "ǔ", "ù"}}, {'v', {"ü", "ǖ", "ǘ", "ǚ", "ǜ"}},
};

void appendMarkedVowel(std::string_view character, Syllable& syllable) {
    for (const auto& [letter, byTone] : kMarkedVowels) {
        const auto found = std::ranges::find(byTone, character);
        if (found == byTone.end()) continue;
        syllable.spelling += letter;
        if (found != byTone.begin()) syllable.tone = static_cast<int>(found - byTone.begin());
        return;
    }
    // Unknown characters are kept, so that the validity check in parseReading sees them rather
    // than a spelling that silently lost a letter.
    syllable.spelling += character;
}

Syllable parseSyllable(std::string_view pinyin) {
    Syllable syllable;
    for (const std::string_view character : utf8Characters(pinyin)) {
        const char first = character.front();
        if (isAsciiLetter(first)) {
            syllable.spelling += lowerAscii(first);
        } else if (isAsciiDigit(first)) {
            syllable.tone = isToneDigit(first) ? first - '0' : Syllable::kNeutral;
        } else if (first == ':' && syllable.spelling.ends_with('u')) {
            // In lu:4 the spelling is lu when the colon comes, turns into lv, and then takes tone
            // 4.
            syllable.spelling.back() = 'v';
        } else {
            appendMarkedVowel(character, syllable);
        }
    }
    return syllable;
}

std::string toneDigit(const Syllable& syllable) {
    return syllable.isNeutral() ? "" : std::to_string(syllable.tone);
}

}  // namespace

std::optional<Reading> parseReading(std::string_view pinyin) {
    Reading reading;
    for (const std::string_view text : splitBySpaces(pinyin)) {
        Syllable syllable = parseSyllable(text);
        // A bare r is an erhua only after another syllable; at the start it must pass the spelling
        // check like the rest.
        const bool erhua = syllable == kErhua && !reading.empty();
        if (!erhua && !isValidSyllableExt(syllable.spelling, false)) return std::nullopt;
        reading.push_back(std::move(syllable));
    }
    if (reading.empty()) return std::nullopt;
    return reading;
}

std::string syllableCode(const Syllable& syllable) {
    return toDecomposedSpelling(syllable.spelling) + toneDigit(syllable);
}

std::vector<std::string> syllableCodes(const Reading& reading) {
    std::vector<std::string> codes;
    for (const Syllable& syllable : reading) {
        if (syllable == kErhua) {
            // Needs a code to append to, so a reading must not begin with kErhua.
            codes.back() += kErhua.spelling;
        } else {
            codes.push_back(syllableCode(syllable));
        }
    }
    return codes;
}

std::string homophoneKey(const Reading& reading) {
    std::string key;
    for (const Syllable& syllable : reading) {
        const std::string twin = retroflexTwin(syllable.spelling);
        // The longer of two twins stands for both. Tones and syllable breaks are left out, so "xi
        // an" and "xian" share a key.
        key += twin.size() > syllable.spelling.size() ? twin : syllable.spelling;
    }
    return key;
}

std::string numberedPinyin(const Reading& reading) {
    std::string pinyin;
    for (const Syllable& syllable : reading) pinyin += syllable.spelling + toneDigit(syllable);
    return pinyin;
}

std::string markedPinyin(const Reading& reading) {
    std::string pinyin;
    for (const Syllable& syllable : reading) {
        if (!pinyin.empty() && syllable != kErhua) pinyin += ' ';
        pinyin += toToneMarkedPinyin(syllableCode(syllable));
    }
    return pinyin;
}

}  // namespace zavu
