#include "lexicon/key_index.h"

#include <algorithm>
#include <bit>
#include <compare>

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

// Bytes from `offset` on as a number that orders as they do.
template <typename Number>
Number orderOfBytes(std::string_view text, std::size_t offset) {
    Number order = 0;
    for (std::size_t i = offset; i < offset + sizeof order; ++i) {
        order = order << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    }
    return order;
}

std::size_t hashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

std::span<const IndexKey> runWithPrefix(std::span<const IndexKey> keys, std::string_view prefix) {
    const auto matches = [prefix](const IndexKey& key) { return key.text.starts_with(prefix); };
    const auto first = std::ranges::lower_bound(keys, prefix, {}, &IndexKey::text);
    // Most runs are short or empty, so gallop to the end instead of halving all that follows.
    const std::ptrdiff_t following = keys.end() - first;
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

// The index is built in every application that the user types in. Sorting all entries by their keys
// walks memory in order, which is much faster than looking each key up in a growing table.
class KeyIndex::Builder {
public:
    explicit Builder(std::size_t entryCount) {
        m_filings.reserve(entryCount * 2);
        m_frequencies.reserve(entryCount);
    }

    void add(const DictEntry& entry, EntryIndex index) {
        m_frequencies.push_back(entry.frequency());
        if (entry.isWithheld()) return;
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
        std::ranges::sort(m_filings, [this](const Filing& a, const Filing& b) {
            const auto order = compareKeys(a, b);
            return order != 0 ? order < 0 : a.entry < b.entry;
        });
        reserve(index);
        for (std::size_t i = 0; i < m_filings.size(); ++i) {
            const Filing& filing = m_filings[i];
            index.m_postings.push_back(filing.entry);
            if (beginsKey(i)) addKey(index, filing);

            IndexKey& key = index.m_sortedKeys.back();
            key.entries = {key.entries.data(), key.entries.size() + 1};
            key.fewestSyllables = std::min<int>(key.fewestSyllables, filing.syllables);
            key.highestFrequency = std::max(key.highestFrequency,
                                            m_frequencies[static_cast<std::size_t>(filing.entry)]);
        }
    }

private:
    // One entry under one key. The key's first bytes stand here as numbers, which settle nearly
    // every comparison; only what follows them is kept as text.
    struct Filing {
        std::uint64_t head;
        std::uint32_t tail;
        EntryIndex entry;
        std::uint32_t restOffset;
        std::uint8_t length;
        std::uint8_t syllables;
    };
    static constexpr std::size_t kInlineBytes = sizeof(Filing::head) + sizeof(Filing::tail);

    void file(std::string_view key, const DictEntry& entry, EntryIndex index) {
        m_filings.push_back({.head = orderOfBytes<std::uint64_t>(key, 0),
                             .tail = orderOfBytes<std::uint32_t>(key, sizeof(Filing::head)),
                             .entry = index,
                             .restOffset = static_cast<std::uint32_t>(m_rests.size()),
                             .length = static_cast<std::uint8_t>(key.size()),
                             .syllables = static_cast<std::uint8_t>(entry.numSyllables())});
        if (key.size() > kInlineBytes) m_rests += key.substr(kInlineBytes);
    }

    std::string_view restOf(const Filing& filing) const {
        if (filing.length <= kInlineBytes) return {};
        return {m_rests.data() + filing.restOffset, filing.length - kInlineBytes};
    }

    std::strong_ordering compareKeys(const Filing& a, const Filing& b) const {
        if (a.head != b.head) return a.head <=> b.head;
        return a.tail != b.tail ? a.tail <=> b.tail : restOf(a) <=> restOf(b);
    }

    bool beginsKey(std::size_t position) const {
        return position == 0 || compareKeys(m_filings[position - 1], m_filings[position]) != 0;
    }

    // Exactly, for the keys are views of the texts and postings.
    void reserve(KeyIndex& index) const {
        std::size_t keys = 0;
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < m_filings.size(); ++i) {
            if (!beginsKey(i)) continue;
            ++keys;
            bytes += m_filings[i].length;
        }
        index.m_sortedKeys.reserve(keys);
        index.m_keyTexts.reserve(bytes);
        index.m_postings.reserve(m_filings.size());
    }

    // A key without entries yet, whose first is to be the latest posting.
    void addKey(KeyIndex& index, const Filing& filing) const {
        std::vector<char>& texts = index.m_keyTexts;
        const std::size_t start = texts.size();
        const auto appendBytes = [&](auto number) {
            for (std::size_t i = sizeof number; i-- > 0 && texts.size() - start < filing.length;) {
                texts.push_back(static_cast<char>(number >> 8 * i));
            }
        };
        appendBytes(filing.head);
        appendBytes(filing.tail);
        std::ranges::copy(restOf(filing), std::back_inserter(texts));
        index.m_sortedKeys.push_back({.text = {&texts[start], filing.length},
                                      .entries = std::span(index.m_postings).last(1).first(0),
                                      .fewestSyllables = filing.syllables});
    }

    std::vector<Filing> m_filings;
    std::vector<std::uint32_t> m_frequencies;  // By entry.
    std::string m_rests;
    std::string m_scratch;
};

KeyIndex::KeyIndex(std::span<const DictEntry> entries) {
    Builder builder(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        builder.add(entries[i], static_cast<EntryIndex>(i));
    }
    builder.moveInto(*this);
    buildHashTable();
    std::ranges::copy_if(m_sortedKeys, std::back_inserter(m_characterKeys),
                         [](const IndexKey& key) { return key.fewestSyllables == 1; });
    collectSyllables();
    if (debugEnabled()) logIndex(entries, m_sortedKeys.size());
}

void KeyIndex::buildHashTable() {
    // At least a third of the slots stays free.
    m_slots.resize(std::bit_ceil(m_sortedKeys.size() * 3 / 2 + 2));
    const std::size_t mask = m_slots.size() - 1;
    for (std::uint32_t number = 0; const IndexKey& key : m_sortedKeys) {
        std::size_t slot = hashOf(key.text) & mask;
        while (m_slots[slot] != 0) slot = (slot + 1) & mask;
        m_slots[slot] = ++number;
    }
}

void KeyIndex::collectSyllables() {
    for (const char initial : kBareInitials) {
        Readings& syllables = m_syllablesByInitial[static_cast<std::size_t>(initial - 'a')];
        for (const IndexKey& key : characterKeysWithPrefix({&initial, 1})) {
            if (lastTone(key.text) == 0) continue;
            std::string syllable = toneless(key.text);
            if (syllable.size() >= 2) syllables.push_back(std::move(syllable));
        }
        std::ranges::sort(syllables);
        syllables.erase(std::unique(syllables.begin(), syllables.end()), syllables.end());
    }
}

std::span<const EntryIndex> KeyIndex::find(std::string_view key) const {
    if (m_slots.empty()) return {};
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hashOf(key) & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const IndexKey& found = m_sortedKeys[m_slots[slot] - 1];
        if (found.text == key) return found.entries;
    }
    return {};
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
    return runWithPrefix(m_sortedKeys, prefix);
}

std::span<const IndexKey> KeyIndex::characterKeysWithPrefix(std::string_view prefix) const {
    return runWithPrefix(m_characterKeys, prefix);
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
