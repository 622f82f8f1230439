#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/file_backed.h"
#include "userdata/kept_lines.h"
#include "userdata/user_dict_index.h"

namespace zavu {

// The base frequency of a learned word that the main dictionary does not have.
inline constexpr std::uint32_t kUserWordBaseFrequency = 40;

// How many of that many user-created words to suggest for clean-up; 0 while they are few.
constexpr int suggestedCleanupCount(std::size_t words) {
    return words < 50 ? 0 : static_cast<int>(std::clamp<std::size_t>(words / 10, 20, 300));
}

// A dictionary that learns from the user. Every change first takes in what other applications have
// written to the file, and has reached the file when it returns. Pointers to entries and positions
// last until the next change or load.
class user_dict final : public FileBacked {
public:
    using Matches = std::vector<const UserDictEntry*>;

    user_dict() : FileBacked(Utf8Bytes::AsTheyAre, WhenUnreadable::KeptAside) {}
    ~user_dict();

    // Always true: a file that is missing or unreadable leaves the dictionary empty.
    bool load(const Path& path);
    bool save(const Path& path) { return saveFile(path); }

    const std::vector<UserDictEntry>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // The `limit` most frequent entries whose key, with or without its tone digits, is the query or
    // begins with the prefix; the most frequent first.
    Matches lookup(std::string_view query, std::size_t limit) const;
    Matches lookupPrefix(std::string_view prefix, std::size_t limit) const;
    // lookupPrefix with the empty prefix, from an order that is kept between changes.
    std::span<const UserDictEntry* const> mostFrequent(std::size_t limit) const;

    // One hashed lookup each, and no allocation.
    bool hasWord(std::string_view word) const;
    // 0 when absent. A key with tone digits or capitals also finds its other tonings.
    std::uint32_t frequencyOf(std::string_view pinyin, std::string_view word) const;

    void learn(std::string_view pinyin, std::string_view word, std::uint32_t baseFrequency);
    // Every entry of the word under that key, whatever its tone digits and case.
    bool remove(std::string_view pinyin, std::string_view word);

    // Positions, the longest unused first; a shorter list is the beginning of a longer one.
    std::vector<int> oldestEntries(int count) const;
    std::vector<std::string> displayList(int count) const;
    // Returns the number of positions given.
    int removeIndexes(std::span<const int> positions);
    // The lowest frequency among that fraction of the most frequent entries.
    std::uint32_t topMinFrequency(double fraction) const;
    void decay(double factor);

private:
    bool parse(std::string_view bytes) override;
    std::string serialize(const Path& target) const override;
    void onWriteFailed(const Path& target, unsigned long error) const override;

    void strengthen(const UserDictEntry& learned);
    bool removeEntries(std::span<const UserDictEntry> victims);

    std::vector<UserDictEntry> m_entries;
    UserDictIndex m_index{m_entries};
    KeptLines m_lines;
};

}  // namespace zavu
