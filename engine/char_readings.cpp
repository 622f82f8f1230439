#include "engine/char_readings.h"

#include <optional>
#include <utility>

#include "engine/word_fit.h"

namespace zavu {
namespace {

constexpr std::string_view kToneDigitsAndZero = "01234";
constexpr char kNeutralClass = '5';

std::string readingOf(const DictEntry& entry) {
    const std::string_view code = entry.syllableCode(0);
    return lowerAscii(code.substr(0, code.find_first_of(kToneDigitsAndZero)));
}

// The index moves an erhua r before the tone, keeps a 0, and takes the last letter of a toneless
// syllable for its marker when the entry has one.
std::array<std::string, 4> indexStemsOf(const std::string& reading) {
    return {reading, reading + 'r', reading + '0',
            isMarkerLetter(reading.back()) ? reading.substr(0, reading.size() - 1) : ""};
}

}  // namespace

CharReading CharReadings::find(std::string_view syllable, std::string_view character) const {
    const std::string reading = lowerAscii(withoutChars(syllable, kToneDigitsAndZero));
    if (reading.empty() || character.empty()) return {};

    CharReading found;
    std::optional<std::pair<std::uint32_t, EntryIndex>> toneSource;
    for (const std::string& stem : indexStemsOf(reading)) {
        for (const auto entries : m_dict.keyIndex().findWithEachTone(stem)) {
            for (const EntryIndex index : entries) {
                const DictEntry& entry = m_dict.entryAt(index);
                if (entry.wordText() != character || entry.numSyllables() != 1) continue;
                if (readingOf(entry) != reading) continue;

                found.neutral |= entry.classDigit() == kNeutralClass;
                const std::pair source(entry.frequency(), index);
                if (storedTone(entry) == 0 || source < toneSource) continue;
                toneSource = source;
                found.tone = storedTone(entry);
            }
        }
    }
    return found;
}

}  // namespace zavu
