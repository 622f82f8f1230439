/*
 * Brings the user's own words into the working list by two routes. The first looks up the parsed
 * key and needs at least two syllables; the second compares raw letters and runs when the parse
 * left no key. Both go through insertInFront, so a word found later stands ahead of one found
 * earlier.
 */
#include "engine/quanpin/stages.h"
#include "engine/result_filters.h"
#include "engine/word_fit.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxLookedUp = 30;
constexpr std::size_t kMaxInserted = 5;
constexpr std::size_t kMinRawInputLength = 4;

void insertInFront(MatchList& results, const UserDictEntry& word, int tier) {
    results.insert(results.begin(), userCreatedCandidate(word.word, word.pinyin, tier,
                                                         static_cast<float>(word.frequency)));
}

}  // namespace

bool injectCreatedWords(Pipeline& run) {
    const QuanpinParse& parse = run.state.parse;
    if (parse.variantSyllableCount < 2) return false;

    TextSet seen;
    std::size_t inserted = 0;
    for (const UserDictEntry* word :
         run.state.dicts.userCreated.lookup(parse.variantKey, kMaxLookedUp)) {
        // A word stored under two readings counts once, or its frequency would be added twice.
        if (!seen.insert(word->word)) continue;
        // Searched anew for each word, because an insertion in front shifts the list.
        const auto listed = std::ranges::find_if(run.results, [&](const MatchResult& result) {
            return result.hasEntry() && run.entryOf(result).wordText() == word->word;
        });
        if (listed != run.results.end()) {
            // A listed word keeps its place and uses up none of the kMaxInserted slots, so it is
            // still raised after five insertions.
            listed->score += static_cast<float>(word->frequency);
            listed->markUserCreated(word->word, word->pinyin);
        } else if (inserted < kMaxInserted) {
            insertInFront(run.results, *word, static_cast<int>(parse.variantSyllableCount));
            ++inserted;
        }
    }
    return inserted > 0;
}

void injectCreatedWordsByRawInput(Pipeline& run) {
    const std::string& input = run.state.input.m_pinyinBuf;
    if (!run.state.parse.variantKey.empty() || input.size() < kMinRawInputLength) return;
    const std::string rawPrefix = withoutToneKeys(input);
    // An empty prefix would match every word.
    if (rawPrefix.empty()) return;

    std::vector<std::string> prefixes = oneHVariants(rawPrefix);
    prefixes.push_back(rawPrefix);
    TextSet seen;
    std::size_t inserted = 0;
    for (const UserDictEntry* word :
         run.state.dicts.userCreated.mostFrequent(kMaxUserWordsSearched)) {
        const std::string key = toneless(word->pinyin);
        const auto begins = [&](const std::string& prefix) { return key.starts_with(prefix); };
        // The prefix is tested first, so a reading that fails does not bar the same word under
        // another reading.
        if (std::ranges::none_of(prefixes, begins) || !seen.insert(word->word)) continue;
        insertInFront(run.results, *word, 1);
        if (++inserted == kMaxInserted) break;
    }
}

}  // namespace zavu
