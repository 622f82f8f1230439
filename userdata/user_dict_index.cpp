#include "userdata/user_dict_index.h"

#include <algorithm>
#include <bit>

#include "base/text.h"
#include "lexicon/syllable_code.h"

namespace zavu {

std::string UserDictIndex::lettersOf(std::string_view pinyin) {
    return withoutChars(pinyin, kSyllableEndDigits);
}

void UserDictIndex::rebuild() {
    m_buckets.assign(m_entries.empty() ? 0 : std::bit_ceil(2 * m_entries.size()), kNone);
    m_earlierInBucket.clear();
    while (m_earlierInBucket.size() < m_entries.size()) linkNextEntry();
    m_keys.clear();
    m_byFrequency.clear();
}

void UserDictIndex::entryAppended() {
    if (m_entries.size() > m_buckets.size()) return rebuild();
    linkNextEntry();
    if (!m_keys.empty()) {
        Key key{lettersOf(m_entries.back().pinyin), static_cast<int>(m_entries.size()) - 1};
        const auto place = std::ranges::upper_bound(m_keys, key.letters, {}, &Key::letters);
        m_keys.insert(place, std::move(key));
    }
    m_byFrequency.clear();
}

void UserDictIndex::linkNextEntry() {
    const int position = static_cast<int>(m_earlierInBucket.size());
    int& latest = m_buckets[bucketOf(m_entries[position].word)];
    m_earlierInBucket.push_back(latest);
    latest = position;
}

const std::vector<UserDictIndex::Key>& UserDictIndex::sortedKeys() const {
    if (m_keys.empty()) {
        m_keys.reserve(m_entries.size());
        for (const UserDictEntry& entry : m_entries) {
            m_keys.push_back({lettersOf(entry.pinyin), static_cast<int>(m_keys.size())});
        }
        std::ranges::sort(m_keys, {}, &Key::letters);
    }
    return m_keys;
}

std::span<const UserDictIndex::Key> UserDictIndex::keysEqualTo(std::string_view letters) const {
    return std::ranges::equal_range(sortedKeys(), letters, {},
                                    [](const Key& key) { return std::string_view(key.letters); });
}

std::span<const UserDictIndex::Key> UserDictIndex::keysBeginningWith(
    std::string_view letters) const {
    return std::ranges::equal_range(sortedKeys(), letters, {}, [&](const Key& key) {
        return std::string_view(key.letters).substr(0, letters.size());
    });
}

std::span<const UserDictEntry* const> UserDictIndex::byFrequency() const {
    if (m_byFrequency.empty()) {
        m_byFrequency.reserve(m_entries.size());
        for (const UserDictEntry& entry : m_entries) m_byFrequency.push_back(&entry);
        std::ranges::sort(m_byFrequency, moreFrequent);
    }
    return m_byFrequency;
}

}  // namespace zavu
