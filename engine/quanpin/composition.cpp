#include <optional>
#include <utility>

#include "base/log.h"
#include "engine/compose/name_phrases.h"
#include "engine/compose/sequence.h"
#include "engine/key_rules.h"
#include "engine/quanpin/stages.h"
#include "engine/result_filters.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

constexpr float kStrongerHalfWeight = 10;
// Of the whole syllables, those that a word going on into the one being typed may begin with.
constexpr std::size_t kMaxSyllablesBeforeUnfinished = 3;
constexpr PhraseScores kPhraseScores{.threeWordBonus = 30};

// Two or more syllables, none of them a suffix letter, and nothing left over.
bool isComposable(const Pipeline& run, const ParsedInput& parsed) {
    const QuanpinParse& parse = run.state.parse;
    return !parse.parsedHasRemainder && parse.parsedSyllables.size() >= 2 &&
           parse.parsedSyllables.size() == parsed.decomposedSyllables.size();
}

bool hasWordOfTypedLength(const Pipeline& run) {
    return std::ranges::any_of(run.results, [&](const MatchResult& result) {
        return isPlainWord(result) && std::cmp_equal(run.entryOf(result).numSyllables(),
                                                     run.state.parse.parsedSyllables.size());
    });
}

// The best word under a key, provided that it has that many syllables.
EntryIndex halfOf(const MainDict& dict, std::string_view key, std::size_t syllables) {
    const EntryIndex best = bestWeightedEntry(dict, dict.keyIndex().find(key));
    if (best < 0) return kNoEntry;
    const DictEntry& word = dict.entryAt(best);
    const bool fits =
        std::cmp_equal(word.numSyllables(), syllables) && !word.hasUnstoredSyllables();
    return fits ? best : kNoEntry;
}

std::optional<MatchResult> composeTwoHalves(const MainDict& dict, EntryIndex left,
                                            EntryIndex right) {
    if (left < 0 || right < 0) return std::nullopt;
    const float leftScore = dict.entryAt(left).baseScore();
    const float rightScore = dict.entryAt(right).baseScore();
    return MatchResult{
        .entry = left,
        .rightEntry = right,
        .score = kStrongerHalfWeight * std::max(leftScore, rightScore) + (rightScore + leftScore),
        .exact = true,
        .composed = true};
}

// With the tone typed after it, where the dictionary has the syllable or its twin in that tone.
std::string tonedKey(const KeyIndex& index, const std::string& syllable, int tone) {
    if (tone == 0) return syllable;
    for (const std::string& spelling : {syllable, fuzzyInitialVariant(syllable)}) {
        std::string key = spelling + std::to_string(tone);
        if (!spelling.empty() && !index.find(key).empty()) return key;
    }
    return syllable;
}

// A word and a last character, or a first character and a word.
std::optional<MatchResult> composePair(const MainDict& dict, std::span<const std::string> syllables,
                                       int lastTone) {
    const std::size_t wordLength = syllables.size() - 1;
    std::optional<MatchResult> pair =
        composeTwoHalves(dict, halfOf(dict, join(syllables.first(wordLength)), wordLength),
                         halfOf(dict, tonedKey(dict.keyIndex(), syllables.back(), lastTone), 1));
    if (wordLength >= 2) {
        const std::optional<MatchResult> other =
            composeTwoHalves(dict, halfOf(dict, syllables.front(), 1),
                             halfOf(dict, join(syllables.subspan(1)), wordLength));
        if (other && (!pair || other->score > pair->score)) pair = other;
    }
    if (pair) pair->tier = static_cast<int>(join(syllables).size());
    return pair;
}

std::vector<Readings> readingsWithTwins(std::span<const std::string> syllables) {
    std::vector<Readings> positions;
    for (const std::string& syllable : syllables) {
        Readings& readings = positions.emplace_back(1, syllable);
        std::string twin = fuzzyInitialVariant(syllable);
        if (isValidSyllable(twin)) readings.push_back(std::move(twin));
    }
    return positions;
}

// A pair where there is one, else a longer sequence; never a text that is listed already.
std::optional<MatchResult> composeCut(const Pipeline& run, std::span<const std::string> syllables,
                                      std::span<const int> tones) {
    const TextSet listed = candidateTexts(run.dict(), run.results);
    const auto isNew = [&](const std::optional<MatchResult>& composed) {
        return composed && !listed.contains(candidateText(run.dict(), *composed));
    };
    if (auto pair = composePair(run.dict(), syllables, tones.back()); isNew(pair)) return pair;
    if (!composeEnabled()) return std::nullopt;
    auto sequence =
        composeMulti(run.dict(), readingsWithTwins(syllables), tones, twinInitialsOf(syllables));
    return isNew(sequence) ? sequence : std::nullopt;
}

// The parser takes the longest syllables, ken-eng and heng-ao. By the rules of pinyin a vowel that
// follows without a separator takes the consonant before it: ke-neng, hen-gao.
std::vector<std::string> cutBeforeConsonants(std::string_view input, const ParsedInput& parsed) {
    std::vector<std::string> syllables = parsed.typedSyllables;
    for (std::size_t i = 1; i < syllables.size(); ++i) {
        std::string& before = syllables[i - 1];
        const bool isAmbiguous = isOneOf(before.back(), "ngr") &&
                                 isOneOf(syllables[i].front(), "aeo") &&
                                 input.find(before + syllables[i]) != std::string_view::npos;
        if (isAmbiguous && isValidSyllable(before.substr(0, before.size() - 1)) &&
            isValidSyllable(before.back() + syllables[i])) {
            syllables[i].insert(0, 1, before.back());
            before.pop_back();
        }
    }
    std::ranges::transform(syllables, syllables.begin(), toDecomposedSpelling);
    return syllables;
}

// The best word of that many syllables whose key goes on from `prefix`, with the tones typed.
EntryIndex bestWordGoingOn(const MainDict& dict, std::string_view prefix, std::size_t syllables,
                           std::span<const int> tones) {
    EntryIndex best = kNoEntry;
    for (const IndexKey& key : dict.keyIndex().keysWithPrefix(prefix)) {
        if (key.isInitials() || std::cmp_greater(key.fewestSyllables(), syllables)) continue;
        for (const EntryIndex index : key.entries()) {
            const DictEntry& word = dict.entryAt(index);
            if (std::cmp_not_equal(word.numSyllables(), syllables) || word.hasUnstoredSyllables() ||
                !carriesTypedTones(word, tones)) {
                continue;
            }
            if (best == kNoEntry || word.baseScore() > dict.entryAt(best).baseScore()) best = index;
        }
    }
    return best;
}

bool isPair(const MatchResult& composed) {
    return composed.own().segments.empty();
}

// Pairs and sequences are scored on different scales.
bool isLikelier(const MatchResult& composed, const MatchResult& rival) {
    return std::pair(isPair(composed), composed.score) > std::pair(isPair(rival), rival.score);
}

}  // namespace

void composeWholeInput(Pipeline& run, const ParsedInput& parsed, bool userWordsInjected) {
    if (userWordsInjected || hasWordOfTypedLength(run)) return removeComposed(run.results);
    if (!isComposable(run, parsed)) return;

    removeComposed(run.results);
    auto best = composeCut(run, parsed.decomposedSyllables, parsed.syllableTones);
    const auto otherCut = cutBeforeConsonants(run.state.input.m_pinyinBuf, parsed);
    if (g_config.sylsep && otherCut != parsed.decomposedSyllables) {
        const auto other = composeCut(run, otherCut, parsed.syllableTones);
        if (other && (!best || isLikelier(*other, *best))) best = other;
    }
    if (best) run.results.insert(isPair(*best) ? run.results.end() : run.results.begin(), *best);
}

void composeUnfinishedInput(Pipeline& run, const ParsedInput& parsed, bool userWordsInjected) {
    const std::span syllables = parsed.decomposedSyllables;
    const QuanpinParse& parse = run.state.parse;
    if (userWordsInjected || parsed.remainder.empty() || parse.parsedErhua ||
        parse.parsedSyllables.size() != syllables.size() || syllables.size() < 2) {
        return;
    }
    // The index spells a lone w, x or y as it spells the syllables they begin.
    const std::string& typed = parsed.remainder;
    const std::string rest = typed.size() == 1 ? initialStringOfKey(typed.front(), false) : typed;
    const std::span<const int> tones = parsed.syllableTones;

    const MainDict& dict = run.dict();
    std::optional<MatchResult> best;
    for (std::size_t going = 1; going < syllables.size() && going <= kMaxSyllablesBeforeUnfinished;
         ++going) {
        const std::size_t leftLength = syllables.size() - going;
        const std::optional<MatchResult> pair =
            composeTwoHalves(dict, halfOf(dict, join(syllables.first(leftLength)), leftLength),
                             bestWordGoingOn(dict, join(syllables.last(going)) + rest, going + 1,
                                             tones.subspan(std::min(leftLength, tones.size()))));
        if (pair && (!best || pair->score > best->score)) best = pair;
    }
    if (!best || candidateTexts(dict, run.results).contains(candidateText(dict, *best))) return;
    best->tier = static_cast<int>(parsed.joinedDecomposed.size());
    run.results.push_back(*best);
}

void addNamePhrases(Pipeline& run, const ParsedInput& parsed) {
    if (!composeEnabled() || !isComposable(run, parsed)) return;
    std::vector<Readings> positions;
    for (const std::string& syllable : parsed.decomposedSyllables) positions.push_back({syllable});
    MatchList phrases =
        phraseComposer(run.dict(), positions, parsed.syllableTones, kPhraseScores).candidates;
    if (phrases.empty()) return;

    removeComposed(run.results);
    const TextSet listed = candidateTexts(run.dict(), run.results);
    std::erase_if(phrases, [&](const MatchResult& phrase) {
        return listed.contains(candidateText(run.dict(), phrase));
    });
    prependResults(run.results, std::move(phrases));
}

}  // namespace zavu
