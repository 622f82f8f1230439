#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/file.h"
#include "lexicon/dict_entry.h"
#include "lexicon/key_index.h"

namespace zavu {

// The read-only word list, lanwxingy.dic. An empty dictionary answers every lookup with nothing.
class MainDict {
public:
    // False, and empty, unless the file is a dictionary. A file cut short keeps its whole records.
    bool load(const Path& path);
    void unload();

    std::span<const DictEntry> entries() const { return m_entries; }
    const DictEntry& entryAt(EntryIndex index) const {
        return m_entries[static_cast<std::size_t>(index)];
    }
    const KeyIndex& keyIndex() const { return m_keyIndex; }
    // Another after each load or unload, when what was found before may be found no longer.
    std::uint64_t version() const { return m_version; }

private:
    MappedFile m_view;
    std::span<const DictEntry> m_entries;
    KeyIndex m_keyIndex;
    std::uint64_t m_version = 0;
};

// The first of the entries with the highest base score; kNoEntry when there are none.
inline EntryIndex bestWeightedEntry(const MainDict& dict, std::span<const EntryIndex> entries) {
    const auto best = std::ranges::max_element(
        entries, {}, [&](EntryIndex index) { return dict.entryAt(index).baseScore(); });
    return best == entries.end() ? kNoEntry : *best;
}

// The same among the entries that `fits`.
template <typename Fits>
EntryIndex bestWeightedEntry(const MainDict& dict, std::span<const EntryIndex> entries, Fits fits) {
    EntryIndex best = kNoEntry;
    for (const EntryIndex index : entries) {
        const DictEntry& entry = dict.entryAt(index);
        if (fits(entry) && (best < 0 || entry.baseScore() > dict.entryAt(best).baseScore())) {
            best = index;
        }
    }
    return best;
}

// Where the dictionary's index is looked for, ready made. The file is optional: it saves every
// application the time and the memory for building its own.
Path indexPathOf(Path dictionary);

// The bytes of a dictionary file with these entries.
std::string serializeMainDict(std::span<const DictEntry> entries);

}  // namespace zavu
