#include <utility>

#include "engine/key_rules.h"
#include "engine/orderings.h"
#include "engine/quanpin/stages.h"
#include "engine/result_filters.h"
#include "engine/word_fit.h"

namespace zavu {
namespace {

constexpr std::size_t kMinWordLength = 2;
constexpr std::size_t kMaxUnusedSegments = 2;
constexpr std::string_view kAbbreviatedClasses = "01";

bool fitsSegment(std::string_view code, const PinyinSegment& segment) {
    return !segment.isSyllable || tonelessEquals(code, segment.spelling) ||
           fuzzyInitialVariant(toneless(code)) == segment.spelling;
}

bool abbrMixMatch(const InputState& state, const DictEntry& entry) {
    // Key i belongs to syllable i only as long as every segment before it was a single key.
    bool keysAligned = true;
    for (int i = 0; i < entry.numSyllables(); ++i) {
        const auto position = static_cast<std::size_t>(i);
        const PinyinSegment& segment = state.parse.pinyinSegments[position];
        const std::string_view code = entry.syllableCode(i);
        if (!fitsSegment(code, segment)) return false;
        if (keysAligned && !agreesOnFAndX(code, segment.text.front())) return false;
        keysAligned = keysAligned && segment.text.size() == 1;
    }
    return true;
}

// The words of exactly the first `length` segments, the most frequent first.
MatchList wordsOfLength(const Pipeline& run, std::size_t length) {
    const std::string& initials = run.state.parse.initialsCode;
    MatchList words;
    for (const EntryIndex index :
         run.keyIndex().find(std::string(kAbbrPrefix) + initials.substr(0, length))) {
        const DictEntry& entry = run.dict().entryAt(index);
        if (std::cmp_equal(entry.numSyllables(), length) &&
            isOneOf(entry.classDigit(), kAbbreviatedClasses) && abbrMixMatch(run.state, entry)) {
            words.push_back({.entry = index,
                             .tier = static_cast<int>(initials.size()),
                             .score = static_cast<float>(entry.frequency())});
        }
    }
    sortByScore(words);
    return words;
}

// The longest first, then the most frequent.
MatchList dictionaryWords(const Pipeline& run) {
    const std::size_t segments = run.state.parse.pinyinSegments.size();
    MatchList words;
    for (std::size_t length = segments;
         length >= kMinWordLength && segments - length <= kMaxUnusedSegments; --length) {
        appendResults(words, wordsOfLength(run, length));
    }
    return words;
}

MatchList createdWords(const InputState& state) {
    const std::string& initials = state.parse.initialsCode;
    MatchList words;
    for (const UserDictEntry* word : state.dicts.userCreated.mostFrequent(kMaxUserWordsSearched)) {
        if (initialsOfPinyin(word->pinyin) != initials) continue;
        words.push_back(userCreatedCandidate(word->word, word->pinyin,
                                             static_cast<int>(initials.size()),
                                             static_cast<float>(word->frequency)));
        words.back().exact = false;
    }
    return words;
}

// The few that are ranked together with the words of the main search.
void injectFirstWords(Pipeline& run, const MatchList& words, const MatchList& created) {
    TextSet listed = entryTexts(run.dict(), run.results);
    int added = 0;
    for (const MatchList* source : {&words, &created}) {
        for (const MatchResult& word : *source) {
            if (added >= g_config.long_words) return;
            if (!listed.insert(wordOf(run.dict(), word))) continue;
            run.results.push_back(word);
            ++added;
        }
    }
}

// By frequency, but for the first words that use every initial: the length filter takes those out
// of the working list, and here bjdx would bury 北京大学 under every word for bj.
void orderForAppending(const Pipeline& run, MatchList& words) {
    const auto usesAllInitials = [&](const MatchResult& word) {
        return run.entryOf(word).numSyllables() == word.tier;
    };
    const auto leading = std::min<std::ptrdiff_t>(std::ranges::count_if(words, usesAllInitials),
                                                  std::max(g_config.long_words, 0));
    std::ranges::stable_sort(words.begin() + leading, words.end(), std::greater{},
                             &MatchResult::score);
}

}  // namespace

void addAbbreviatedWords(Pipeline& run) {
    const QuanpinParse& parse = run.state.parse;
    if (!parse.parsedHasRemainder || parse.parsedErhua) return;
    if (parse.pinyinSegments.size() < kMinWordLength) return;

    MatchList words = dictionaryWords(run);
    run.abbrInjectResults = createdWords(run.state);
    injectFirstWords(run, words, run.abbrInjectResults);
    orderForAppending(run, words);
    appendResults(run.abbrInjectResults, std::move(words));
}

}  // namespace zavu
