#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/syllable_code.h"

namespace zavu {

// The record number in the dictionary file. Negative values stand for "no entry".
using EntryIndex = std::int32_t;
inline constexpr EntryIndex kNoEntry = -1;

// A word as its author gives it, before it is packed into a record.
struct WordRecord {
    std::vector<std::string> syllableCodes;
    std::string text;
    std::uint32_t frequency = 0;
    std::string posTag;
    std::string markers;
    float weightPercent = 100;
    // A phrase that no source lists, put together from words that are likely to go together.
    bool madeByRule = false;
};

// One record of lanwxingy.dic, read in place in the mapped file: every application that the user
// types in then shares the same pages. Any 156 bytes are a valid entry.
class DictEntry {
public:
    static constexpr int kMaxSyllables = 7;

    // Nothing when a field does not fit its place.
    static std::optional<DictEntry> pack(const WordRecord& word);

    int numSyllables() const { return std::min<int>(m_numSyllables, kMaxSyllables); }
    // The real count of a word of which only the first seven syllables are stored.
    int totalSyllables() const { return m_totalSyllables; }
    bool isLongerThan(int syllables) const {
        return numSyllables() > syllables ||
               (numSyllables() == kMaxSyllables && totalSyllables() > syllables);
    }
    bool hasUnstoredSyllables() const { return isLongerThan(kMaxSyllables); }
    // Empty from numSyllables() on.
    std::string_view syllableCode(int position) const {
        return position < numSyllables() ? textOf<kMaxCodeLength>(m_syllableCodes[position]) : "";
    }
    std::string_view lastSyllableCode() const {
        return syllableCode(std::max(numSyllables() - 1, 0));
    }
    // The codes as stored, joined: the key under which the word is learned.
    std::string joinedCodes() const;

    std::string_view wordText() const { return textOf<sizeof m_wordText>(m_wordText); }
    std::uint32_t frequency() const { return std::bit_cast<std::uint32_t>(m_frequency); }
    std::string_view posTag() const { return textOf<kMaxTagLength>(m_posTag); }
    // The author of the file has flagged the word as never to be offered.
    bool isWithheld() const { return m_entryFlag[0] == kWithheld; }
    // It helps to compose a sentence, but is no word to offer where words are browsed.
    bool isMadeByRule() const { return m_entryFlag[0] == kMadeByRule; }
    float weightPercent() const { return std::bit_cast<float>(m_weightPercent); }
    std::string_view markers() const { return textOf<sizeof m_markers>(m_markers); }

    // The first marker; NUL when there is none.
    char classDigit() const { return m_markers[0]; }
    // Without a class, or in the plain class of a character filed under its syllable whatever the
    // tone.
    bool isUnmarked() const { return classDigit() == '\0' || classDigit() == '0'; }
    bool hasPosLetter() const { return isMarkerLetter(classDigit()); }
    bool hasMarkerLetter() const { return std::ranges::any_of(markers(), isMarkerLetter); }

    // Never NaN, so that scores can be sorted.
    float baseScore() const {
        const float weight = weightPercent() / 100.0f;
        if (frequency() == 0) return 0;
        return static_cast<float>(frequency()) * (weight > 0.5f ? weight : 0.5f);
    }

private:
    static_assert(std::endian::native == std::endian::little);
    static constexpr std::size_t kMaxCodeLength = 9;
    static constexpr std::size_t kMaxTagLength = 3;
    static constexpr char kWithheld = 'F';
    static constexpr char kMadeByRule = 'R';

    // The text of a field: up to its first NUL, and at most `MaxLength` bytes. Every candidate asks
    // for its codes and texts many times over, so eight bytes are looked at in one step.
    template <std::size_t MaxLength, std::size_t Size>
    static std::string_view textOf(const char (&field)[Size]) {
        static_assert(MaxLength <= Size);
        constexpr std::uint64_t kOnes = 0x0101010101010101;
        std::size_t length = 0;
        for (; length + sizeof(std::uint64_t) <= MaxLength; length += sizeof(std::uint64_t)) {
            std::uint64_t bytes;
            std::memcpy(&bytes, field + length, sizeof bytes);
            // The lowest byte marked is the first NUL: only a NUL below a byte can mark it falsely.
            if (const std::uint64_t nul = (bytes - kOnes) & ~bytes & (kOnes << 7)) {
                return {field, length + static_cast<std::size_t>(std::countr_zero(nul)) / 8};
            }
        }
        while (length < MaxLength && field[length] != '\0') ++length;
        return {field, length};
    }

    std::uint8_t m_numSyllables;
    char m_syllableCodes[kMaxSyllables][10];
    std::uint8_t m_totalSyllables;
    char m_wordText[45];
    char m_frequency[4];
    char m_posTag[4];
    char m_entryFlag[4];
    [[maybe_unused]] char m_reserved[13];
    char m_weightPercent[4];
    char m_markers[8];
    [[maybe_unused]] char m_padding[2];
};

static_assert(sizeof(DictEntry) == 156 && alignof(DictEntry) == 1);

}  // namespace zavu
