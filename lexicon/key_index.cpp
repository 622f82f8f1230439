#include "lexicon/key_index.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "base/log.h"
#include "base/system.h"

namespace zavu {
namespace {

// Only single-syllable keys carry a tone, and a syllable code has at most nine characters.
constexpr std::size_t kMaxTonedKeyLength = 9;

// zhong1; hua1r gives huar1, and a marker letter is dropped.
void appendSingleSyllableKey(std::string& key, const DictEntry& entry) {
    const std::string code = lowerAscii(entry.syllableCode(0));
    if (code.size() < 2 || !isMarkerLetter(code.back())) {
        key += code;
    } else if (code.back() == 'r') {
        key += toneless(code);
        std::ranges::copy_if(code, std::back_inserter(key), isToneDigit);
    } else {
        key += code;
        if (lastTone(code) != 0 || entry.hasMarkerLetter()) key.pop_back();
    }
}

// zhongguo: no digits, and no marker letters but the erhua r.
void appendJoinedKey(std::string& key, const DictEntry& entry) {
    const bool hasMarker = entry.hasMarkerLetter();
    for (int i = 0; i < entry.numSyllables(); ++i) {
        const std::string_view code = entry.syllableCode(i);
        const std::size_t start = key.size();
        for (const char c : code) {
            if (!isAsciiDigit(c)) key += lowerAscii(c);
        }
        const std::size_t letters = key.size() - start;
        const bool followsDigit = letters < code.size() && !isAsciiDigit(code.back());
        if ((hasMarker || followsDigit) && letters > 1 && key.back() != 'r' &&
            isMarkerLetter(key.back())) {
            key.pop_back();
        }
    }
}

void appendInitials(std::string& key, const DictEntry& entry) {
    for (int i = 0; i < entry.numSyllables(); ++i) key += entry.syllableCode(i).substr(0, 1);
}

// The slot that holds `key`, or the free one where it belongs.
template <typename KeyAt>
std::size_t slotOf(std::span<const std::uint32_t> slots, std::string_view key, KeyAt keyAt) {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(key)&mask;
    while (slots[slot] != 0 && keyAt(slots[slot] - 1) != key) slot = (slot + 1) & mask;
    return slot;
}

// Eight bytes from `offset` as a number that orders as they do.
std::uint64_t orderOfBytes(std::string_view text, std::size_t offset) {
    std::uint64_t order = 0;
    for (std::size_t i = offset; i < offset + sizeof order; ++i) {
        order = order << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    }
    return order;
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

// Numbers the distinct keys as it meets them, then lays keys and entries out in key order. The
// index is built in every application that the user types in, so nothing is allocated per key.
class KeyIndex::Builder {
public:
    // An entry has at most two keys, so a fifth of the slots always stays free.
    explicit Builder(std::size_t entryCount) : m_slots(std::bit_ceil(entryCount * 5 / 2 + 2)) {
        m_keys.reserve(entryCount);
        m_filings.reserve(entryCount * 2);
    }

    void add(const DictEntry& entry, EntryIndex index) {
        m_scratch.clear();
        if (entry.numSyllables() == 1) {
            appendSingleSyllableKey(m_scratch, entry);
        } else {
            appendJoinedKey(m_scratch, entry);
        }
        if (!m_scratch.empty()) file(m_scratch, entry, index);

        m_scratch = kAbbrPrefix;
        appendInitials(m_scratch, entry);
        if (m_scratch.size() > kAbbrPrefix.size()) file(m_scratch, entry, index);
    }

    void moveInto(KeyIndex& index) {
        index.m_keyTexts.resize(m_texts.size());
        index.m_postings.resize(m_filings.size());
        index.m_sortedKeys.reserve(m_keys.size());
        char* nextText = index.m_keyTexts.data();
        std::uint32_t nextPosting = 0;
        for (const SortItem& item : sortKeys()) {
            Key& key = m_keys[item.key];
            index.m_sortedKeys.push_back({{nextText, key.length},
                                          {index.m_postings.data() + nextPosting, key.entryCount},
                                          key.fewestSyllables,
                                          key.highestFrequency});
            nextText += textOf(item.key).copy(nextText, key.length);
            m_slots[key.slot] = static_cast<std::uint32_t>(index.m_sortedKeys.size());
            key.nextPosting = nextPosting;
            nextPosting += key.entryCount;
        }
        for (const auto& [key, entry] : m_filings)
            index.m_postings[m_keys[key].nextPosting++] = entry;
        index.m_slots = std::move(m_slots);
    }

private:
    struct Key {
        std::uint32_t offset = 0;
        std::uint32_t slot = 0;
        std::uint32_t entryCount = 0;
        std::uint32_t nextPosting = 0;
        std::uint32_t highestFrequency = 0;
        std::uint8_t length = 0;
        std::uint8_t fewestSyllables = DictEntry::kMaxSyllables;
    };
    struct Filing {
        std::uint32_t key;
        EntryIndex entry;
    };
    // The first sixteen bytes settle nearly every comparison without a look at the text.
    struct SortItem {
        std::uint64_t head;
        std::uint64_t tail;
        std::uint32_t key;
    };

    std::string_view textOf(std::uint32_t key) const {
        return {m_texts.data() + m_keys[key].offset, m_keys[key].length};
    }

    void file(std::string_view text, const DictEntry& entry, EntryIndex index) {
        const std::size_t slot = slotOf(m_slots, text, [this](auto key) { return textOf(key); });
        if (m_slots[slot] == 0) {
            m_keys.push_back({.offset = static_cast<std::uint32_t>(m_texts.size()),
                              .slot = static_cast<std::uint32_t>(slot),
                              .length = static_cast<std::uint8_t>(text.size())});
            m_texts += text;
            m_slots[slot] = static_cast<std::uint32_t>(m_keys.size());
        }
        Key& key = m_keys[m_slots[slot] - 1];
        ++key.entryCount;
        key.fewestSyllables =
            std::min(key.fewestSyllables, static_cast<std::uint8_t>(entry.numSyllables()));
        key.highestFrequency = std::max(key.highestFrequency, entry.frequency());
        m_filings.push_back({m_slots[slot] - 1, index});
    }

    std::vector<SortItem> sortKeys() const {
        std::vector<SortItem> items;
        items.reserve(m_keys.size());
        for (std::uint32_t key = 0; key < m_keys.size(); ++key) {
            items.push_back({orderOfBytes(textOf(key), 0), orderOfBytes(textOf(key), 8), key});
        }
        std::ranges::sort(items, [this](const SortItem& a, const SortItem& b) {
            if (a.head != b.head) return a.head < b.head;
            return a.tail != b.tail ? a.tail < b.tail : textOf(a.key) < textOf(b.key);
        });
        return items;
    }

    std::vector<std::uint32_t> m_slots;
    std::vector<Key> m_keys;
    std::vector<Filing> m_filings;
    std::string m_texts;
    std::string m_scratch;
};

KeyIndex::KeyIndex(std::span<const DictEntry> entries) {
    Builder builder(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        builder.add(entries[i], static_cast<EntryIndex>(i));
    }
    builder.moveInto(*this);
    collectSyllables();
    if (debugEnabled()) logIndex(entries, m_sortedKeys.size());
}

void KeyIndex::collectSyllables() {
    for (const char initial : kBareInitials) {
        Readings& syllables = m_syllablesByInitial[static_cast<std::size_t>(initial - 'a')];
        for (const IndexKey& key : keysWithPrefix({&initial, 1})) {
            if (key.fewestSyllables != 1 || lastTone(key.text) == 0) continue;
            std::string syllable = toneless(key.text);
            if (syllable.size() >= 2) syllables.push_back(std::move(syllable));
        }
        std::ranges::sort(syllables);
        syllables.erase(std::unique(syllables.begin(), syllables.end()), syllables.end());
    }
}

std::span<const EntryIndex> KeyIndex::find(std::string_view key) const {
    if (m_slots.empty()) return {};
    const std::uint32_t found = m_slots[slotOf(
        m_slots, key, [this](auto position) { return m_sortedKeys[position].text; })];
    return found == 0 ? std::span<const EntryIndex>() : m_sortedKeys[found - 1].entries;
}

std::array<std::span<const EntryIndex>, 5> KeyIndex::findWithEachTone(std::string_view key) const {
    std::array<std::span<const EntryIndex>, 5> byTone{find(key)};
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
    const auto matches = [prefix](const IndexKey& key) { return key.text.starts_with(prefix); };
    const auto first = std::ranges::lower_bound(m_sortedKeys, prefix, {}, &IndexKey::text);
    // Most runs are short or empty, so gallop to the end instead of halving all that follows.
    const std::ptrdiff_t following = m_sortedKeys.end() - first;
    std::ptrdiff_t bound = 1;
    while (bound < following && matches(first[bound - 1])) bound *= 2;
    return {first, std::partition_point(first, first + std::min(bound, following), matches)};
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
