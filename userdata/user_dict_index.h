#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zavu {

struct UserDictEntry {
    std::string word;
    std::string pinyin;  // Syllables run together, usually each with its tone digit.
    std::uint32_t frequency = 0;
    std::uint32_t lastUsedDay = 0;

    bool operator==(const UserDictEntry&) const = default;
};

// The ways into the entries of a learning dictionary. The two sorted orders are made on first use:
// the large dictionary of chosen words is only ever asked by word.
class UserDictIndex {
public:
    static constexpr int kNone = -1;

    struct Key {
        std::string letters;  // The pinyin without its tone digits.
        int position = 0;
    };

    explicit UserDictIndex(const std::vector<UserDictEntry>& entries) : m_entries(entries) {}

    void rebuild();
    void entryAppended();
    void frequenciesChanged() { m_byFrequency.clear(); }

    // The lowest position of that word whose entry is accepted, or kNone.
    template <typename Accept>
    int findWord(std::string_view word, Accept accept) const {
        if (m_buckets.empty()) return kNone;
        int lowest = kNone;
        for (int at = m_buckets[bucketOf(word)]; at != kNone; at = m_earlierInBucket[at]) {
            if (m_entries[at].word == word && accept(m_entries[at])) lowest = at;
        }
        return lowest;
    }

    std::span<const Key> keysEqualTo(std::string_view letters) const;
    std::span<const Key> keysBeginningWith(std::string_view letters) const;
    std::span<const UserDictEntry* const> byFrequency() const;

    static std::string lettersOf(std::string_view pinyin);
    // Ties keep the order of the file.
    static bool moreFrequent(const UserDictEntry* a, const UserDictEntry* b) {
        return a->frequency != b->frequency ? a->frequency > b->frequency : a < b;
    }

private:
    std::size_t bucketOf(std::string_view word) const {
        return std::hash<std::string_view>{}(word) & (m_buckets.size() - 1);
    }
    void linkNextEntry();
    const std::vector<Key>& sortedKeys() const;

    const std::vector<UserDictEntry>& m_entries;
    // A chained hash table of positions, so that loading allocates nothing per word.
    std::vector<int> m_buckets;
    std::vector<int> m_earlierInBucket;
    mutable std::vector<Key> m_keys;
    mutable std::vector<const UserDictEntry*> m_byFrequency;
};

}  // namespace zavu
