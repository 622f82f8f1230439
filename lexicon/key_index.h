#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/dict_entry.h"

namespace zavu {

// Initials keys begin with this: abbr:zg finds 中国.
inline constexpr std::string_view kAbbrPrefix = "abbr:";

struct IndexKey {
    std::string_view text;
    std::span<const EntryIndex> entries;  // Ascending, never empty.
    // Among those entries, so that a search can pass over the key without reading one of them.
    int fewestSyllables = 0;
    std::uint32_t highestFrequency = 0;

    bool isInitials() const { return text.starts_with(kAbbrPrefix); }
};

// Finds entries by single-syllable key (zhong1), joined key (zhongguo) or initials key (abbr:zg).
// A withheld entry has no key.
class KeyIndex {
public:
    KeyIndex() = default;
    explicit KeyIndex(std::span<const DictEntry> entries);
    KeyIndex(KeyIndex&&) = default;
    KeyIndex& operator=(KeyIndex&&) = default;

    // Empty for a key that is not in the index.
    std::span<const EntryIndex> find(std::string_view key) const;
    // The entries of the key itself and of the key with each tone digit, indexed by tone.
    std::array<std::span<const EntryIndex>, 5> findWithEachTone(std::string_view key) const;

    // All keys in ascending byte order, and the run of those that begin with `prefix`.
    std::span<const IndexKey> sortedKeys() const { return m_sortedKeys; }
    std::span<const IndexKey> keysWithPrefix(std::string_view prefix) const;
    // Of that run, only the few keys that have a one-syllable entry.
    std::span<const IndexKey> characterKeysWithPrefix(std::string_view prefix) const;
    // The initials keys that begin with these initials.
    std::span<const IndexKey> keysWithInitials(std::string_view initials) const;

    // The toneless syllables of one initial letter that exist with a tone, ascending.
    const Readings& syllablesByInitial(char initial) const;

private:
    class Builder;

    void buildHashTable();
    void collectSyllables();

    std::vector<char> m_keyTexts;
    std::vector<EntryIndex> m_postings;
    std::vector<IndexKey> m_sortedKeys;  // Views of the two above.
    std::vector<IndexKey> m_characterKeys;
    std::vector<std::uint32_t> m_slots;  // Open addressing; a position in m_sortedKeys plus one.
    std::array<Readings, 26> m_syllablesByInitial;
};

}  // namespace zavu
