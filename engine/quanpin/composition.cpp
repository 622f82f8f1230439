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
// The spellings, with fuzzy twins, of the syllables before a last one that may be going on.
constexpr std::size_t kMaxTwinSpellings = 8;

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

// The best word of the syllables that carries the tones typed for them, provided that it has as
// many syllables. A character is filed under its syllable with its tone and under the bare
// syllable, where it would go with any tone, so a typed tone looks it up under the first.
EntryIndex halfOf(const MainDict& dict, std::span<const std::string> syllables,
                  std::span<const int> tones) {
    const std::string key = syllables.size() == 1
                                ? tonedKey(dict.keyIndex(), syllables.front(), toneAt(tones, 0))
                                : join(syllables);
    const EntryIndex best = bestWeightedEntry(
        dict, dict.keyIndex().find(key),
        [tones](const DictEntry& word) { return carriesTypedTones(word, tones); });
    if (best < 0) return kNoEntry;
    const DictEntry& word = dict.entryAt(best);
    const bool fits =
        std::cmp_equal(word.numSyllables(), syllables.size()) && !word.hasUnstoredSyllables();
    return fits ? best : kNoEntry;
}

// The tones typed from `position` on.
std::span<const int> tonesFrom(std::span<const int> tones, std::size_t position) {
    return tones.subspan(std::min(position, tones.size()));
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

// A word and a last character, or a first character and a word.
std::optional<MatchResult> composePair(const MainDict& dict, std::span<const std::string> syllables,
                                       std::span<const int> tones) {
    const std::size_t wordLength = syllables.size() - 1;
    const auto halves = [&](std::size_t leftLength) {
        return composeTwoHalves(
            dict, halfOf(dict, syllables.first(leftLength), tones),
            halfOf(dict, syllables.subspan(leftLength), tonesFrom(tones, leftLength)));
    };
    std::optional<MatchResult> pair = halves(wordLength);
    if (wordLength >= 2) {
        const std::optional<MatchResult> other = halves(1);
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
    if (auto pair = composePair(run.dict(), syllables, tones); isNew(pair)) return pair;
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

// The best word of `whole` and one syllable more that begins with `rest`, with the tones typed.
// Its first syllables are those of `whole`, not longer ones: fa ti and n go on into 体内, not 听说.
EntryIndex bestWordGoingOn(const MainDict& dict, std::span<const std::string> whole,
                           std::string_view rest, std::span<const int> tones) {
    const std::size_t syllables = whole.size() + 1;
    const auto beginsWithWhole = [&](const DictEntry& word) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (!tonelessEquals(word.syllableCode(static_cast<int>(i)), whole[i])) return false;
        }
        return true;
    };
    EntryIndex best = kNoEntry;
    for (const IndexKey& key : dict.keyIndex().keysWithPrefix(join(whole) + std::string(rest))) {
        if (key.isInitials() || std::cmp_greater(key.fewestSyllables(), syllables)) continue;
        for (const EntryIndex index : key.entries()) {
            const DictEntry& word = dict.entryAt(index);
            if (std::cmp_not_equal(word.numSyllables(), syllables) || word.hasUnstoredSyllables() ||
                !carriesTypedTones(word, tones) || !beginsWithWhole(word)) {
                continue;
            }
            if (best == kNoEntry || word.baseScore() > dict.entryAt(best).baseScore()) best = index;
        }
    }
    return best;
}

// What the whole syllables before a half-typed one read by themselves, word by word: what composing
// them gives, or nothing.
struct WholeReading {
    struct Word {
        EntryIndex entry = kNoEntry;
        std::string_view text;
        std::size_t syllables = 0;
    };
    std::vector<Word> words;

    std::string text() const {
        std::string all;
        for (const Word& word : words) all += word.text;
        return all;
    }
    // The words of the first `length` syllables, which end at a word's end, read `left`.
    bool beginsWith(std::string_view left, std::size_t length) const {
        std::string before;
        std::size_t covered = 0;
        for (auto word = words.begin(); word != words.end() && covered < length; ++word) {
            before += word->text;
            covered += word->syllables;
        }
        return covered == length && before == left;
    }
};

// None where one word covers them all, as 丈夫 covers zhang fu.
std::optional<WholeReading> readingOfWhole(const MainDict& dict,
                                           std::span<const std::string> syllables,
                                           std::span<const int> tones) {
    if (halfOf(dict, syllables, tones) >= 0) return std::nullopt;
    auto composed = composePair(dict, syllables, tones);
    if (!composed && composeEnabled()) {
        composed =
            composeMulti(dict, readingsWithTwins(syllables), tones, twinInitialsOf(syllables));
    }
    WholeReading reading;
    if (!composed) return reading;
    const auto wordOf = [&](EntryIndex entry) {
        const DictEntry& found = dict.entryAt(entry);
        return WholeReading::Word{entry, found.wordText(),
                                  static_cast<std::size_t>(found.numSyllables())};
    };
    if (composed->own().segments.empty()) {
        reading.words = {wordOf(composed->entry), wordOf(composed->rightEntry)};
    }
    for (const ComposeSegment& segment : composed->own().segments) {
        if (segment.entry < 0) return WholeReading{};
        reading.words.push_back(wordOf(segment.entry));
    }
    return reading;
}

// A word that the whole syllables begin with stays on the page while the next one is typed: 现在
// for xian zai ban gong shi and m.
void addHeadWord(Pipeline& run, const WholeReading::Word& head,
                 std::span<const std::string> syllables, std::span<const int> tones) {
    if (head.syllables < 2 || !carriesTypedTones(run.dict().entryAt(head.entry), tones) ||
        entryTexts(run.dict(), run.results).contains(head.text)) {
        return;
    }
    for (MatchResult& found : run.search(join(syllables.first(head.syllables)))) {
        if (found.entry == head.entry && isPlainWord(found)) {
            return run.results.push_back(std::move(found));
        }
    }
}

// A last syllable without a tone may still be going on: zhiyo is more often on its way to 只有
// than it is 只哟. Not where it may be read as its fuzzy twin, as za may be zha: the letters typed
// would not tell which word goes on.
void addWordGoingOnFromLast(Pipeline& run, const ParsedInput& parsed) {
    const std::span syllables = parsed.decomposedSyllables;
    if (toneAt(parsed.syllableTones, syllables.size() - 1) != 0 ||
        !fuzzyInitialVariant(syllables.back()).empty()) {
        return;
    }
    // Typed flat, the syllables before it are read as their twins too: zuxya goes on into 主要.
    const MainDict& dict = run.dict();
    std::vector<std::vector<std::string>> spellings{{}};
    for (const Readings& readings : readingsWithTwins(syllables.first(syllables.size() - 1))) {
        std::vector<std::vector<std::string>> longer;
        for (const std::vector<std::string>& spelling : spellings) {
            for (const std::string& reading : readings) {
                if (longer.size() == kMaxTwinSpellings) break;
                longer.push_back(spelling);
                longer.back().push_back(reading);
            }
        }
        spellings = std::move(longer);
    }
    EntryIndex word = kNoEntry;
    for (const std::vector<std::string>& spelling : spellings) {
        const EntryIndex found =
            bestWordGoingOn(dict, spelling, syllables.back(), parsed.syllableTones);
        if (found >= 0 &&
            (word < 0 || dict.entryAt(found).baseScore() > dict.entryAt(word).baseScore())) {
            word = found;
        }
    }
    if (word < 0) return;
    run.results.push_back({.entry = word,
                           .tier = static_cast<int>(parsed.joinedDecomposed.size()),
                           .score = dict.entryAt(word).baseScore()});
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
    addWordGoingOnFromLast(run, parsed);
    auto best = composeCut(run, parsed.decomposedSyllables, parsed.syllableTones);
    const auto otherCut = cutBeforeConsonants(run.state.input.m_pinyinBuf, parsed);
    if (g_config.sylsep && otherCut != parsed.decomposedSyllables) {
        const auto other = composeCut(run, otherCut, parsed.syllableTones);
        if (other && (!best || isLikelier(*other, *best))) best = other;
    }
    if (best) run.results.insert(isPair(*best) ? run.results.end() : run.results.begin(), *best);
}

// The joined candidate keeps the words that the whole syllables read before the word going on, and
// gives the letters typed after them only the one syllable they begin. It is no candidate where a
// word is typed in full: one of all the syllables typed so far (法庭 for fatin), or one that the
// word going on would break (丈夫 in zhangfus, 那晚 in nawanr). Nor is it one where the words of
// the whole syllables begin it already: the letters would add only a guess at the next syllable.
void composeUnfinishedInput(Pipeline& run, const ParsedInput& parsed, bool userWordsInjected) {
    const std::span syllables = parsed.decomposedSyllables;
    const QuanpinParse& parse = run.state.parse;
    if (userWordsInjected || parsed.remainder.empty() || parse.parsedErhua ||
        parse.parsedSyllables.size() != syllables.size() || syllables.size() < 2 ||
        hasWordOfTypedLength(run)) {
        return;
    }
    const MainDict& dict = run.dict();
    const std::span<const int> tones = parsed.syllableTones;
    const std::optional<WholeReading> reading = readingOfWhole(dict, syllables, tones);
    if (!reading) return;
    if (!reading->words.empty()) addHeadWord(run, reading->words.front(), syllables, tones);
    const std::string read = reading->text();
    const auto changesReading = [&](const MatchResult& joined) {
        return read.empty() || !candidateText(dict, joined).starts_with(read);
    };
    // The index spells a lone w, x or y as it spells the syllables they begin.
    const std::string& typed = parsed.remainder;
    const std::string rest = typed.size() == 1 ? initialStringOfKey(typed.front(), false) : typed;

    std::optional<MatchResult> best;
    for (std::size_t going = 1; going < syllables.size() && going <= kMaxSyllablesBeforeUnfinished;
         ++going) {
        const std::size_t leftLength = syllables.size() - going;
        const EntryIndex left = halfOf(dict, syllables.first(leftLength), tones);
        if (left < 0 ||
            (!read.empty() && !reading->beginsWith(dict.entryAt(left).wordText(), leftLength))) {
            continue;
        }
        const std::optional<MatchResult> pair = composeTwoHalves(
            dict, left,
            bestWordGoingOn(dict, syllables.last(going), rest, tonesFrom(tones, leftLength)));
        if (pair && changesReading(*pair) && (!best || pair->score > best->score)) best = pair;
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
