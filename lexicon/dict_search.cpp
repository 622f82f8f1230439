/*
 * Looks typed text up in the key index and returns the matching words in ranked order. A single
 * letter is answered from kept results where possible; other text goes to searchAfresh, which may
 * expand it into several items. A Collector looks up each item, joins pairs of words if too few
 * were found, and then ranks everything. It marks the entries it has taken in the m_seen of the
 * context, which it borrows, so only one Collector may use that at a time.
 */
#include "lexicon/dict_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "base/log.h"
#include "lexicon/abbreviation.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxPrefixLength = 10;
constexpr std::size_t kMinPairTextLength = 6;
constexpr std::size_t kMinPairPartLength = 2;
constexpr std::size_t kEnoughMatches = 10;  // From here on no pairs are composed.

// A tone outside 1 to 4 adds no digit, which leaves the bare key.
std::string toneText(int tone) {
    return tone >= 1 && tone <= 4 ? std::to_string(tone) : "";
}

// Collects the matches of one search, each entry once.
class Collector {
public:
    Collector(const MainDict& dict, std::vector<bool>& seen, int maxSyllables)
        : m_dict(dict), m_index(dict.keyIndex()), m_seen(seen), m_maxSyllables(maxSyllables) {
        // Growing adds only clear marks; the older ones must have been cleared by the Collector
        // before.
        m_seen.resize(dict.entries().size());
    }
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector() {
        // Clearing just the marks that were set costs as much as the matches found, not the size
        // of the dictionary.
        for (const Found& found : m_found)
            m_seen[static_cast<std::size_t>(found.match.entry)] = false;
    }

    std::size_t size() const { return m_found.size(); }

    void lookUp(const std::string& item, const SearchOptions& options) {
        // The length is taken before the spelling is converted, so matches of either spelling
        // share a tier.
        const int tier = static_cast<int>(item.size());
        const std::string key = options.raw ? item : toDecomposedSpelling(item);
        // Whole keys come before longer ones: the first add of an entry wins, so within an item a
        // word found both ways stays an exact match.
        addWholeKey(key, options.tone, tier);
        if (key != item) addWholeKey(item, options.tone, tier);
        if (options.prefix) addLongerKeys(key + toneText(options.tone), tier);
        if (options.expandInitials) addInitials(item);
    }

    // Joins two words wherever the text can be cut between known keys.
    void composeSplitPairs(std::string_view text, int tone, int tier) {
        if (text.size() < kMinPairTextLength) return;
        const std::string digit = toneText(tone);
        for (const std::size_t cut : chunkBoundaries(text)) {
            // In a text of six letters, this leaves the cuts at 2, 3 and 4.
            if (cut < kMinPairPartLength || text.size() - cut < kMinPairPartLength) continue;
            const std::string leftKey = toDecomposedSpelling(text.substr(0, cut));
            // The key with the tone is tried first, so the bare one serves only when that has no
            // entries. The same tone is applied to both halves.
            const EntryIndex left = firstEntryOf({leftKey + digit, leftKey});
            if (left == kNoEntry) continue;
            const std::string typed(text.substr(cut));
            const std::string rightKey = toDecomposedSpelling(typed);
            const EntryIndex right =
                firstEntryOf({rightKey + digit, rightKey, typed + digit, typed});
            // The pair is marked under its left entry, so each left word gives at most one pair,
            // and none if it was already found by itself.
            if (right != kNoEntry) add({.entry = left, .rightEntry = right, .tier = tier});
        }
    }

    std::vector<DictMatch> ranked(int maxSyllables) {
        std::ranges::sort(m_found, [](const Found& a, const Found& b) {
            if (a.match.tier != b.match.tier) return a.match.tier > b.match.tier;
            return a.rank != b.rank ? a.rank < b.rank : a.match.entry < b.match.entry;
        });
        std::vector<DictMatch> matches;
        matches.reserve(m_found.size());
        for (const Found& found : m_found) {
            // Longer words are dropped only here, because size() has to count them when
            // searchAfresh decides on pairs.
            if (found.syllables <= maxSyllables) matches.push_back(found.match);
        }
        return matches;
    }

private:
    struct Found {
        DictMatch match;
        int syllables = 0;
        // After the tier: fewer syllables, then an exact match, then a higher score. A score is
        // never negative nor NaN, so its bits rank as it does.
        std::uint64_t rank = 0;
    };

    void add(DictMatch match) {
        // This is a reference into the bit vector, not a copy, so the assignment at the end sets
        // the mark in m_seen.
        auto seen = m_seen[static_cast<std::size_t>(match.entry)];
        if (seen) return;
        const DictEntry& entry = m_dict.entryAt(match.entry);
        match.score = entry.baseScore();
        if (match.rightEntry != kNoEntry)
            match.score += m_dict.entryAt(match.rightEntry).baseScore();
        const auto syllables = static_cast<std::uint64_t>(entry.numSyllables());
        // Syllables take the bits from 33 up, inexactness bit 32 and the inverted score the low
        // 32, so a smaller rank is better. One syllable without an exact match gives 3 in the
        // upper half, still ahead of two syllables with one, which give 4.
        const std::uint64_t rank = syllables << 33 | std::uint64_t{!match.exact} << 32 |
                                   ~std::bit_cast<std::uint32_t>(match.score);
        m_found.push_back({match, entry.numSyllables(), rank});
        seen = true;
    }

    void addIndexMatches(std::span<const EntryIndex> entries, int tier, bool exact) {
        for (const EntryIndex entry : entries) add({.entry = entry, .tier = tier, .exact = exact});
    }

    void addWholeKey(const std::string& key, int tone, int tier) {
        if (tone == 0) {
            for (const auto entries : m_index.findWithEachTone(key)) {
                addIndexMatches(entries, tier, true);
            }
        } else {
            addIndexMatches(m_index.find(key + toneText(tone)), tier, true);
            // Words filed without a tone are found too, whatever tone was asked for.
            addIndexMatches(m_index.find(key), tier, true);
        }
    }

    void addLongerKeys(std::string_view prefix, int tier) {
        if (prefix.size() > kMaxPrefixLength) return;
        const auto keys = m_maxSyllables == 1 ? m_index.characterKeysWithPrefix(prefix)
                                              : m_index.keysWithPrefix(prefix);
        for (const IndexKey& key : keys) {
            // A key passes if its shortest word fits; longer words under it are dropped in ranked.
            // Keys of initials are left to addInitials.
            if (key.fewestSyllables() > m_maxSyllables || key.isInitials()) continue;
            // The key equal to the prefix is left to addWholeKey, which adds its words as exact.
            if (key.text().size() > prefix.size()) addIndexMatches(key.entries(), tier, false);
        }
    }

    void addInitials(std::string_view item) {
        const auto count = item.size() - static_cast<std::size_t>(std::ranges::count(item, ' '));
        // Each character other than a space stands for one syllable, so more of them than the
        // limit allows cannot give a wanted word.
        if (count < 2 || count > static_cast<std::size_t>(m_maxSyllables)) return;
        addIndexMatches(m_index.find(std::string(kAbbrPrefix) + withoutChars(item, " ")),
                        static_cast<int>(count), false);
    }

    // Where the text's greedy cut into known keys goes from one to the next.
    std::vector<std::size_t> chunkBoundaries(std::string_view text) const {
        std::vector<std::size_t> boundaries;
        for (std::size_t position = 0; position < text.size();) {
            std::string_view chunk = text.substr(position, kMaxSyllableLength);
            while (!chunk.empty() && m_index.find(chunk).empty()) chunk.remove_suffix(1);
            // An unknown piece ends the cutting, but the boundaries found so far remain. Known
            // pieces of 2, 3 and 2 letters give 2 and 5.
            if (chunk.empty()) break;
            if (position > 0) boundaries.push_back(position);
            position += chunk.size();
        }
        return boundaries;
    }

    EntryIndex firstEntryOf(std::initializer_list<std::string_view> keys) const {
        // The first key with entries wins, so callers list the keys in order of preference.
        for (const std::string_view key : keys) {
            if (const auto entries = m_index.find(key); !entries.empty()) return entries.front();
        }
        return kNoEntry;
    }

    const MainDict& m_dict;
    const KeyIndex& m_index;
    std::vector<bool>& m_seen;
    int m_maxSyllables;
    std::vector<Found> m_found;
};

}  // namespace

std::vector<DictMatch> DictSearchContext::search(std::string_view pinyin,
                                                 const SearchOptions& options) {
    if (pinyin.size() != 1) return searchAfresh(pinyin, options);
    // The kept matches hold entry numbers, which mean something only in the version of the
    // dictionary they came from.
    if (m_lettersVersion != m_dict.version()) {
        m_letters.clear();
        m_lettersVersion = m_dict.version();
    }
    const auto kept = std::ranges::find_if(m_letters, [&](const LetterSearch& search) {
        // All options have to agree, as the tone or the syllable limit changes the result.
        return search.letter == pinyin.front() && search.options == options;
    });
    if (kept != m_letters.end()) return kept->matches;
    return m_letters.emplace_back(pinyin.front(), options, searchAfresh(pinyin, options)).matches;
}

std::vector<DictMatch> DictSearchContext::searchAfresh(std::string_view pinyin,
                                                       const SearchOptions& options) {
    // Empty text may expand to no items at all, and the maximum below needs at least one.
    if (pinyin.empty()) return {};
    const std::vector<std::string> items =
        options.expandInitials ? expandAbbreviation(pinyin) : std::vector{std::string(pinyin)};
    const std::size_t longest = std::ranges::max_element(items, {}, &std::string::size)->size();
    const bool mayCompose = composeEnabled() && longest >= kMinPairTextLength;

    // Whether pairs are composed depends on how many words match, the unwanted ones included.
    Collector collector(m_dict, m_seen,
                        mayCompose ? DictEntry::kMaxSyllables : options.maxSyllables);
    for (const std::string& item : items) collector.lookUp(item, options);
    if (mayCompose && collector.size() < kEnoughMatches) {
        // The first item is the text as typed, which may be shorter than the longest: zgzg expands
        // as far as zuguzugu, yet its four letters are too few for a pair. A pair gets the tier of
        // the longest item.
        collector.composeSplitPairs(items.front(), options.tone, static_cast<int>(longest));
    }
    return collector.ranked(options.maxSyllables);
}

}  // namespace zavu
