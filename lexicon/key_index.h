#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file.h"
#include "lexicon/index_image.h"

namespace zavu {

// Finds entries by single-syllable key (zhong1), joined key (zhongguo) or initials key (abbr:zg).
// A withheld entry has no key.
class KeyIndex {
public:
    KeyIndex() = default;
    // Uses the image in the file when it is that of these entries, and builds one otherwise.
    KeyIndex(std::span<const DictEntry> entries, MappedFile prebuilt);

    // Empty for a key that is not in the index.
    std::span<const EntryIndex> find(std::string_view key) const;
    // The entries of the key itself and of the key with each tone digit, indexed by tone.
    std::array<std::span<const EntryIndex>, 5> findWithEachTone(std::string_view key) const;

    // All keys in ascending byte order, and the run of those that begin with `prefix`.
    std::span<const IndexKey> sortedKeys() const { return m_tables.sortedKeys; }
    std::span<const IndexKey> keysWithPrefix(std::string_view prefix) const;
    // Of that run, only the few keys that have a one-syllable entry.
    std::span<const IndexKey> characterKeysWithPrefix(std::string_view prefix) const;
    // The initials keys that begin with these initials.
    std::span<const IndexKey> keysWithInitials(std::string_view initials) const;

    // The toneless syllables of one initial letter that exist with a tone, ascending.
    const Readings& syllablesByInitial(char initial) const;

private:
    void collectSyllables();

    MappedFile m_prebuilt;
    std::vector<char> m_built;
    IndexTables m_tables;  // In one of the two above.
    std::array<Readings, 26> m_syllablesByInitial;
};

}  // namespace zavu
