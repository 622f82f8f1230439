#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lexicon/main_dict.h"

namespace zavu {

// A word found by the search, or for a long input a pair of words.
struct DictMatch {
    EntryIndex entry = kNoEntry;
    EntryIndex rightEntry = kNoEntry;  // Set only in a pair.
    int tier = 0;                      // The length of the text that matched.
    float score = 0;
    bool exact = false;
};

struct SearchOptions {
    int tone = 0;                 // 0 finds every tone.
    bool prefix = false;          // Also keys that go on beyond the text.
    bool expandInitials = false;  // The text may be initials only.
    bool raw = true;              // The text is in decomposed spelling already.
    // Leaves longer words out of the result, which is otherwise the same. One letter matches tens
    // of thousands of them, so a caller that would drop them anyway should say so.
    int maxSyllables = DictEntry::kMaxSyllables;

    bool operator==(const SearchOptions&) const = default;
};

class DictSearchContext {
public:
    // The dictionary may be empty, or be loaded later.
    explicit DictSearchContext(const MainDict& dict) : m_dict(dict) {}

    // Ranked by tier, fewer syllables, exactness, score and last the entry index.
    std::vector<DictMatch> search(std::string_view pinyin, const SearchOptions& options = {});

private:
    // One letter begins every word and matches thousands of entries, so its results are kept.
    struct LetterSearch {
        char letter = 0;
        SearchOptions options;
        std::vector<DictMatch> matches;
    };

    std::vector<DictMatch> searchAfresh(std::string_view pinyin, const SearchOptions& options);

    const MainDict& m_dict;
    std::vector<bool> m_seen;             // All clear between searches.
    std::vector<LetterSearch> m_letters;  // Of this version of the dictionary.
    std::uint64_t m_lettersVersion = 0;
};

}  // namespace zavu
