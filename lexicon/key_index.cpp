/*
 * Answers key lookups from an index image, mapped when it matches the entries and built in memory
 * otherwise. Exact keys are probed for in the hash slots, while prefixes are found by binary
 * search in the sorted keys. Both give spans into the image, so results last no longer than the
 * image that the index holds. The syllable lists are gathered once, during construction, from the
 * character keys.
 */
#include "lexicon/key_index.h"

#include <algorithm>

#include "base/log.h"
#include "base/system.h"

namespace zavu {
namespace {

// Only single-syllable keys carry a tone, and a syllable code has at most nine characters.
constexpr std::size_t kMaxTonedKeyLength = 9;

// The keys must be in ascending byte order, which keeps all that share a prefix together, from the
// first one not below the prefix. An empty prefix gives every key.
std::span<const IndexKey> runWithPrefix(std::span<const IndexKey> keys, std::string_view prefix) {
    const auto matches = [prefix](const IndexKey& key) { return key.text().starts_with(prefix); };
    const auto first = std::ranges::lower_bound(keys, prefix, {}, &IndexKey::text);
    // Most runs are short or empty, so gallop to the end instead of halving all that follows.
    const std::ptrdiff_t following = keys.end() - first;
    // With five matches among many keys, the bound goes 1, 2, 4, 8 and the search covers eight
    // keys. Doubling can pass the end, hence the min below.
    std::ptrdiff_t bound = 1;
    while (bound < following && matches(first[bound - 1])) bound *= 2;
    return {first, std::partition_point(first, first + std::min(bound, following), matches)};
}

void logIndex(std::span<const DictEntry> entries, std::size_t keyCount) {
    const auto total = static_cast<int>(entries.size());
    const auto single = static_cast<int>(std::ranges::count(entries, 1, &DictEntry::numSyllables));
    appendLogLine(tempFolder() / "zavu_index.log",
                  formatText("%s [%lu] build_index: %d entries, %d single-syl, %d multi-syl, "
                             "%zu index keys",
                             logTimeStamp().c_str(), currentThreadId(), total, single,
                             total - single, keyCount));
}

}  // namespace

KeyIndex::KeyIndex(std::span<const DictEntry> entries, MappedFile prebuilt) {
    if (isImageOf(prebuilt.bytes(), entries)) {
        m_prebuilt = std::move(prebuilt);
        // Read from the member after the move, since the tables point into the bytes that the
        // index keeps.
        m_tables = tablesOfImage(m_prebuilt.bytes());
    } else {
        m_built = build_index(entries);
        m_tables = tablesOfImage({m_built.data(), m_built.size()});
    }
    collectSyllables();
    if (debugEnabled()) logIndex(entries, sortedKeys().size());
}

void KeyIndex::collectSyllables() {
    for (const char initial : kBareInitials) {
        Readings& syllables = m_syllablesByInitial[static_cast<std::size_t>(initial - 'a')];
        for (const IndexKey& key : characterKeysWithPrefix({&initial, 1})) {
            if (lastTone(key.text()) == 0) continue;
            std::string syllable = toneless(key.text());
            if (syllable.size() >= 2) syllables.push_back(std::move(syllable));
        }
        // zhong1 and zhong4 both leave zhong, and unique drops only neighbours, so the sort comes
        // first.
        std::ranges::sort(syllables);
        syllables.erase(std::unique(syllables.begin(), syllables.end()), syllables.end());
    }
}

std::span<const EntryIndex> KeyIndex::find(std::string_view key) const {
    // A default-constructed index has no slots, and the mask would wrap round.
    if (m_tables.slots.empty()) return {};
    // The slot count is a power of two with a slot left free, so the mask wraps the probe and the
    // loop ends. Three keys get eight slots, and slot 7 is followed by 0.
    const std::size_t mask = m_tables.slots.size() - 1;
    for (std::size_t slot = hashOfKey(key) & mask; m_tables.slots[slot] != 0;
         slot = (slot + 1) & mask) {
        const IndexKey& found = m_tables.sortedKeys[m_tables.slots[slot] - 1];
        if (found.text() == key) return found.entries();
    }
    return {};
}

std::array<std::span<const EntryIndex>, 5> KeyIndex::findWithEachTone(std::string_view key) const {
    std::array<std::span<const EntryIndex>, 5> byTone{find(key)};
    // The buffer must hold the key and one digit, so a key of nine characters or more is looked up
    // only as it stands.
    if (key.size() >= kMaxTonedKeyLength) return byTone;
    char toned[kMaxTonedKeyLength];
    key.copy(toned, key.size());
    for (std::size_t tone = 1; tone < byTone.size(); ++tone) {
        toned[key.size()] = static_cast<char>('0' + tone);
        byTone[tone] = find({toned, key.size() + 1});
    }
    return byTone;
}

std::span<const IndexKey> KeyIndex::keysWithPrefix(std::string_view prefix) const {
    return runWithPrefix(m_tables.sortedKeys, prefix);
}

std::span<const IndexKey> KeyIndex::characterKeysWithPrefix(std::string_view prefix) const {
    return runWithPrefix(m_tables.characterKeys, prefix);
}

std::span<const IndexKey> KeyIndex::keysWithInitials(std::string_view initials) const {
    return keysWithPrefix(std::string(kAbbrPrefix).append(initials));
}

const Readings& KeyIndex::syllablesByInitial(char initial) const {
    // No syllable is listed under a, so its list serves for anything that is no letter.
    return m_syllablesByInitial[isAsciiLower(initial) ? static_cast<std::size_t>(initial - 'a')
                                                      : 0];
}

}  // namespace zavu
