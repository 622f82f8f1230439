#include "engine/word_fit.h"

#include "engine/typed_input.h"

namespace zavu {

bool beginsWithReadings(const DictEntry& entry, std::span<const Readings> positions) {
    for (int i = 0; i < entry.numSyllables() && i < std::ssize(positions); ++i) {
        const auto isSpelled = [code = entry.syllableCode(i)](const std::string& reading) {
            return tonelessEquals(code, reading);
        };
        if (std::ranges::none_of(positions[i], isSpelled)) return false;
    }
    return true;
}

bool agreesWithTones(const DictEntry& entry, std::span<const int> tones) {
    for (int i = 0; i < entry.numSyllables() && i < std::ssize(tones); ++i) {
        if (tones[i] > 0 && tones[i] != lastTone(entry.syllableCode(i))) return false;
    }
    return true;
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
