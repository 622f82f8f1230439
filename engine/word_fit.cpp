#include "engine/word_fit.h"

namespace zavu {

bool isReading(std::string_view code, const Readings& readings) {
    return std::ranges::any_of(
        readings, [&](const std::string& reading) { return tonelessEquals(code, reading); });
}

bool beginsWithReadings(const DictEntry& entry, std::span<const Readings> positions) {
    return allSyllables(entry, 0, [&](std::string_view code, std::size_t position) {
        return position >= positions.size() || isReading(code, positions[position]);
    });
}

bool spells(const DictEntry& entry, std::span<const Readings> positions, bool dropMarker,
            std::size_t offset) {
    return allSyllables(entry, offset, [&](std::string_view code, std::size_t position) {
        return position >= positions.size() ||
               contains(positions[position], stripToneAndSuffix(code, dropMarker));
    });
}

bool allowsTypedTones(const DictEntry& entry, std::span<const int> tones) {
    return allSyllables(entry, 0, [&](std::string_view code, std::size_t position) {
        const int typed = toneAt(tones, position);
        return typed == 0 || lastTone(code) == 0 || lastTone(code) == typed;
    });
}

bool pinyinAgreesWithTones(std::string_view pinyin, std::span<const int> tones) {
    std::size_t position = 0;
    for (const char c : pinyin) {
        if (!isToneDigit(c)) continue;
        const int typed = toneAt(tones, position++);
        if (typed > 0 && typed != c - '0') return false;
    }
    return true;
}

}  // namespace zavu
