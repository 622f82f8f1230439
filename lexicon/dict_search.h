#pragma once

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
};

class DictSearchContext {
public:
    // The dictionary may be empty, or be loaded later.
    explicit DictSearchContext(const MainDict& dict) : m_dict(dict) {}

    // Ranked by tier, fewer syllables, exactness, score and last the entry index.
    std::vector<DictMatch> search(std::string_view pinyin, const SearchOptions& options = {});

private:
    const MainDict& m_dict;
    std::vector<bool> m_seen;  // All clear between searches.
};

}  // namespace zavu
