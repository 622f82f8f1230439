#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lexicon/dict_entry.h"

// The key index of a dictionary as one block of bytes that holds no address. It reads the same in
// the memory where it was built and in a mapped file, in 32-bit and in 64-bit programs.
namespace zavu {

// Initials keys begin with this: abbr:zg finds 中国.
inline constexpr std::string_view kAbbrPrefix = "abbr:";

// Only of use in its place in the image, from where it measures the way to its text and entries.
class IndexKey {
public:
    IndexKey(const IndexKey&) = delete;
    IndexKey& operator=(const IndexKey&) = delete;

    // The first syllables whose lengths a key keeps.
    static constexpr std::size_t kMeasuredSyllables = 4;

    struct Fields {
        std::uint32_t textDistance = 0;
        std::uint32_t entriesDistance = 0;
        std::uint32_t entryCount = 0;
        std::uint32_t highestFrequency = 0;
        std::uint16_t length = 0;
        std::uint8_t fewestSyllables = DictEntry::kMaxSyllables;
        std::uint8_t mostSyllables = 0;
        // For each of the first syllables, the lengthBit of each entry's syllable there.
        std::array<std::uint8_t, kMeasuredSyllables> syllableLengths{};
    };

    // A bit for the length of a syllable's spelling: its letters without the tone, as
    // tonelessEquals compares them. All lengths from 7 on share one.
    static constexpr std::uint8_t lengthBit(std::size_t letters) {
        return static_cast<std::uint8_t>(1u << std::min<std::size_t>(letters, 7));
    }

    std::string_view text() const { return {at(m_fields.textDistance), m_fields.length}; }
    bool isInitials() const { return text().starts_with(kAbbrPrefix); }
    // Ascending, never empty.
    std::span<const EntryIndex> entries() const {
        return {reinterpret_cast<const EntryIndex*>(at(m_fields.entriesDistance)),
                m_fields.entryCount};
    }
    // Among those entries, so that a search can pass over the key without reading one of them.
    int fewestSyllables() const { return m_fields.fewestSyllables; }
    // Whether an entry may have more syllables than `count`. One with as many as an entry stores
    // may have more.
    bool mayHaveMoreSyllablesThan(std::size_t count) const {
        return m_fields.mostSyllables > count || m_fields.mostSyllables == DictEntry::kMaxSyllables;
    }
    std::uint32_t highestFrequency() const { return m_fields.highestFrequency; }
    // Whether an entry may have at each position a syllable of a length allowed there:
    // `lengths[i]` holds the lengthBit of each length allowed at syllable i. Past the measured
    // syllables any length is allowed.
    bool mayHaveSyllableLengths(std::span<const std::uint8_t> lengths) const {
        for (std::size_t i = 0; i < std::min(lengths.size(), kMeasuredSyllables); ++i) {
            if ((m_fields.syllableLengths[i] & lengths[i]) == 0) return false;
        }
        return true;
    }

private:
    const char* at(std::uint32_t distance) const {
        return reinterpret_cast<const char*>(this) + distance;
    }

    Fields m_fields;
};

struct IndexTables {
    std::span<const IndexKey> sortedKeys;     // In ascending byte order.
    std::span<const IndexKey> characterKeys;  // Those of them that have a one-syllable entry.
    // Open addressing by hashOfKey: a position in sortedKeys plus one, or 0.
    std::span<const std::uint32_t> slots;
};

// FNV-1a, since std::hash differs between the builds that share an image.
constexpr std::uint32_t hashOfKey(std::string_view key) {
    std::uint32_t hash = 2166136261;
    for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619;
    return hash;
}

std::vector<char> build_index(std::span<const DictEntry> entries);
// Writes the checksum by which the image counts as that of these entries.
void sealImage(std::span<char> image, std::span<const DictEntry> entries);
// Whether the bytes are, undamaged, what build_index makes of exactly these entries. An image with
// a fitting checksum must also keep every key, slot and entry number inside itself and the
// dictionary, so that no file can send a search astray.
bool isImageOf(std::string_view image, std::span<const DictEntry> entries);
// The image must be one that build_index made.
IndexTables tablesOfImage(std::string_view image);

}  // namespace zavu
