#include "engine/char_readings.h"

#include <optional>
#include <string>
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
    const CharQuery query = {syllable, character};
    return find({&query, 1}).front();
}

std::vector<CharReading> CharReadings::find(std::span<const CharQuery> queries) const {
    std::vector<CharReading> found(queries.size());
    std::vector<std::string> readings;
    for (const CharQuery& query : queries) {
        readings.push_back(query.character.empty()
                               ? ""
                               : lowerAscii(withoutChars(query.syllable, kToneDigitsAndZero)));
    }
    for (std::size_t first = 0; first < queries.size(); ++first) {
        const std::string reading = readings[first];
        if (reading.empty()) continue;
        // The characters asked for in this reading, with the entry that gave each its tone.
        struct Answer {
            std::string_view character;
            std::optional<std::uint64_t> packed;  // A character is mostly three bytes.
            CharReading reading;
            std::optional<std::pair<std::uint32_t, EntryIndex>> toneSource;
            std::vector<std::size_t> queries;
        };
        std::vector<Answer> answers;
        for (std::size_t i = first; i < queries.size(); ++i) {
            if (readings[i] != reading) continue;
            const std::string_view character = queries[i].character;
            auto answer = std::ranges::find(answers, character, &Answer::character);
            if (answer == answers.end()) {
                answer = answers.insert(answers.end(), {character, packedText(character)});
            }
            answer->queries.push_back(i);
            readings[i].clear();
        }
        const auto answerFor = [&](std::string_view text) {
            const std::optional<std::uint64_t> packed = packedText(text);
            return std::ranges::find_if(answers, [&](const Answer& answer) {
                return packed ? answer.packed == packed : answer.character == text;
            });
        };
        for (const std::string& stem : indexStemsOf(reading)) {
            for (const auto entries : m_dict.keyIndex().findWithEachTone(stem)) {
                for (const EntryIndex index : entries) {
                    const DictEntry& entry = m_dict.entryAt(index);
                    if (entry.numSyllables() != 1) continue;
                    const auto asked = answerFor(entry.wordText());
                    if (asked == answers.end() || readingOf(entry) != reading) continue;

                    Answer& answer = *asked;
                    answer.reading.neutral |= entry.classDigit() == kNeutralClass;
                    const std::pair source(entry.frequency(), index);
                    if (storedTone(entry) == 0 || source < answer.toneSource) continue;
                    answer.toneSource = source;
                    answer.reading.tone = storedTone(entry);
                }
            }
        }
        for (const Answer& answer : answers) {
            for (const std::size_t query : answer.queries) found[query] = answer.reading;
        }
    }
    return found;
}

std::string CharReadings::spellOut(char initial, std::string_view character) const {
    std::string code;
    std::optional<std::uint32_t> bestFrequency;
    for (const IndexKey& key : m_dict.keyIndex().characterKeysWithPrefix({&initial, 1})) {
        if (key.isInitials()) continue;
        for (const EntryIndex index : key.entries()) {
            const DictEntry& entry = m_dict.entryAt(index);
            if (entry.numSyllables() != 1 || entry.wordText() != character) continue;
            const int tone = storedTone(entry);
            const std::string reading = readingOf(entry);
            if (reading.size() < 2 || (tone == 0 && entry.classDigit() != kNeutralClass)) continue;
            if (bestFrequency >= entry.frequency()) continue;
            bestFrequency = entry.frequency();
            code = tone > 0 ? reading + std::to_string(tone) : reading;
        }
    }
    return code;
}

}  // namespace zavu
