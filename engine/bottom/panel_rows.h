#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_set.h"
#include "lexicon/main_dict.h"

namespace zavu {

// The rows of a vertical list, each with the pinyin under which choosing it is learned.
struct PanelRows {
    static constexpr std::size_t kMaxRows = 50;

    std::vector<std::string> texts;
    std::vector<std::string> pinyins;

    bool empty() const { return texts.empty(); }
    bool full() const { return texts.size() >= kMaxRows; }
    // Does nothing when the list is full or has the text already.
    void add(std::string_view text, std::string pinyin);

private:
    TextSet m_listed{kMaxRows};
};

// What every word sought has, so that a key where none has it is passed over unread: more
// syllables than `syllables`, and one of the readings at each of the positions given.
class WordShape {
public:
    explicit WordShape(std::size_t syllables, std::span<const Readings> positions = {});

    bool mayBeIn(const IndexKey& key) const {
        return key.mayHaveMoreSyllablesThan(m_syllables) &&
               key.mayHaveSyllableLengths({m_lengths.data(), m_measured});
    }

private:
    std::size_t m_syllables;
    std::array<std::uint8_t, IndexKey::kMeasuredSyllables> m_lengths{};
    std::size_t m_measured = 0;
};

// The most frequent dictionary words of those offered, enough to fill a list. One letter offers
// tens of thousands, so a word too rare to make the list is not even tested. A phrase made by rule
// is no word to browse.
class FrequentWords {
public:
    explicit FrequentWords(const MainDict& dict) : m_dict(dict) {}

    template <typename Fits>
    void collect(std::span<const IndexKey> keys, Fits fits) {
        for (const IndexKey& key : keys) {
            for (const EntryIndex index : key.entries()) {
                if (!mayMakeList({key.highestFrequency(), index})) break;
                const DictEntry& entry = m_dict.entryAt(index);
                const Word word{entry.frequency(), index};
                if (mayMakeList(word) && !entry.isMadeByRule() && fits(entry)) add(word);
            }
        }
    }

    // Of those, the words of keys where words of the shape may be.
    template <typename Fits>
    void collect(std::span<const IndexKey> keys, const WordShape& shape, Fits fits) {
        for (const IndexKey& key : keys) {
            if (shape.mayBeIn(key)) collect({&key, 1}, fits);
        }
    }

    // The words of the shape whose joined spelling begins with the prefix.
    template <typename Fits>
    void collectSpelled(std::string_view prefix, const WordShape& shape, Fits fits) {
        for (const IndexKey& key : m_dict.keyIndex().keysWithPrefix(prefix)) {
            if (shape.mayBeIn(key) && !key.isInitials()) collect({&key, 1}, fits);
        }
    }

    void addTo(PanelRows& rows, std::size_t maxRows = PanelRows::kMaxRows);

private:
    struct Word {
        std::uint32_t frequency = 0;
        EntryIndex entry = kNoEntry;

        bool precedes(const Word& other) const {
            return frequency != other.frequency ? frequency > other.frequency : entry < other.entry;
        }
    };

    bool mayMakeList(const Word& word) const { return !m_lastRow || word.precedes(*m_lastRow); }
    void add(Word word);
    void keepBest();

    const MainDict& m_dict;
    std::vector<Word> m_words;
    std::optional<Word> m_lastRow;  // Once there are words enough for every row.
};

// One reading per position, joined, wherever some key of the index begins so. Dropping the others
// as it goes keeps the product as small as the dictionary's own variety, however long the input.
std::vector<std::string> prefixesInIndex(const KeyIndex& index,
                                         std::span<const Readings> positions);

}  // namespace zavu
