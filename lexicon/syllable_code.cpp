#include "lexicon/syllable_code.h"

namespace zavu {
namespace {

// A final r is erhua, which belongs to the syllable.
bool endsInDroppableMarker(std::string_view code) {
    if (code.size() < 2) return false;
    const char last = lowerAscii(code.back());
    return last != 'r' && isMarkerLetter(last);
}

std::string withHToggled(std::string_view text, std::size_t initial) {
    std::string toggled(text);
    if (text.substr(initial + 1).starts_with('h')) return toggled.erase(initial + 1, 1);
    return toggled.insert(initial + 1, 1, 'h');
}

bool hasRetroflexTwin(char initial) {
    return isOneOf(initial, "zcs");
}

}  // namespace

std::string toneless(std::string_view code) {
    std::string letters;
    for (const char c : code) {
        if (!endsSyllable(c)) letters += lowerAscii(c);
    }
    return letters;
}

std::string stripDigits(std::string_view code) {
    std::string letters(code);
    std::erase_if(letters, isAsciiDigit);
    return letters;
}

std::string stripToneAndSuffix(std::string_view code, bool dropMarker) {
    std::string letters = toneless(code);
    const bool followsTone = letters.size() < code.size() && !isToneDigit(code.back());
    if ((dropMarker || followsTone) && endsInDroppableMarker(letters)) letters.pop_back();
    return letters;
}

std::string stripSuffixLetter(std::string_view code) {
    std::string stripped = lowerAscii(code);
    if (endsInDroppableMarker(stripped) &&
        (!isOneOf(stripped.back(), "aeo") || isToneDigit(stripped[stripped.size() - 2]))) {
        stripped.pop_back();
    }
    return stripped;
}

std::string_view stripPosSuffix(std::string_view code) {
    if (endsInDroppableMarker(code) && lastTone(code) != 0) code.remove_suffix(1);
    return code;
}

std::string retroflexTwin(std::string_view syllable) {
    return !syllable.empty() && hasRetroflexTwin(syllable.front()) ? withHToggled(syllable, 0) : "";
}

std::vector<std::string> oneHVariants(std::string_view key) {
    std::vector<std::string> variants;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (hasRetroflexTwin(key[i])) variants.push_back(withHToggled(key, i));
    }
    return variants;
}

std::string initialsOfPinyin(std::string_view pinyin) {
    std::string initials;
    bool atSyllableStart = true;
    for (const char c : pinyin) {
        if (atSyllableStart && !endsSyllable(c)) initials += lowerAscii(c);
        atSyllableStart = endsSyllable(c);
    }
    return initials;
}

std::vector<std::string> extendKeys(std::span<const std::string> keys,
                                    std::span<const std::string> readings, std::size_t limit) {
    std::vector<std::string> extended;
    extended.reserve(std::min(keys.size() * readings.size(), limit));
    for (const std::string& key : keys) {
        for (const std::string& reading : readings) {
            if (extended.size() == limit) return extended;
            extended.push_back(key + reading);
        }
    }
    return extended;
}

std::vector<std::string> joinReadings(std::span<const Readings> positions, std::size_t limit) {
    std::vector<std::string> keys{""};
    for (const Readings& readings : positions) keys = extendKeys(keys, readings, limit);
    return keys;
}

}  // namespace zavu
