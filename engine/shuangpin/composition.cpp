/*
 * Prepares the composition and adds the composed candidates other than the best pair.
 * beginComposition turns the typed syllables into readings and notes whether a whole word exists;
 * the other stages read and update the flags of that Composition to decide whether they are still
 * needed. The prefix word has to come before the best pair, which it suppresses, and the name
 * phrases after it, because they build on its scores. The sentence comes last, as a fallback when
 * nothing else was composed. New candidates go to the front, so a later stage lands above an
 * earlier one.
 */
#include <algorithm>

#include "engine/compose/name_phrases.h"
#include "engine/compose/sequence.h"
#include "engine/result_filters.h"
#include "engine/shuangpin/readings.h"
#include "engine/shuangpin/stages.h"
#include "engine/word_fit.h"

namespace zavu::shuangpin {
namespace {

constexpr std::size_t kMaxUserWordKeys = 16;
constexpr std::size_t kUserWordLookupLimit = 50;
constexpr int kMinPrefixWordSyllables = 4;
constexpr int kMinSentenceSyllables = 3;
// Each lone initial brings thousands of characters, and a sentence guessed from more is noise.
constexpr int kMaxLoneInitialsInSentence = 20;
constexpr float kLowestPairScore = 30;
constexpr float kThreeWordNameLead = 100;

// Gives one set of readings per syllable, in input order, so that an index here is also a position
// in the input. A pending vowel adds one more position unless it begins with the suffix letter
// itself.
std::vector<Readings> allBases(const Pipeline& run) {
    const TypedInput& input = run.state.input;
    std::vector<Readings> bases;
    for (std::size_t i = 0; i < input.syllables.size(); ++i) {
        bases.push_back(compositionReadings(run.keyIndex(), input, i));
    }
    const std::string_view vowel = pendingVowel(input);
    if (!vowel.empty() && vowel.front() != run.lastSylSuffix) bases.push_back({std::string(vowel)});
    // The r joins the readings of the last position instead of becoming a position of its own.
    // back() relies on there being at least one.
    if (run.lastSylSuffix == 'r') bases.back() = withLetter(bases.back(), 'r');
    return bases;
}

bool userHasWholeWord(const InputState& state) {
    const user_dict& created = state.dicts.userCreated;
    // A single syllable does not count as a whole word here.
    if (state.input.syllables.size() < 2 || created.empty()) return false;
    std::vector<Readings> positions;
    for (const std::string& keys : state.input.syllables) {
        positions.push_back(recitedReadings(keys, InitialTable::Short, FuzzyTwin::First));
    }
    return std::ranges::any_of(joinReadings(positions, kMaxUserWordKeys), [&](const auto& key) {
        // A stored word whose frequency is not above 0 does not count.
        return std::ranges::any_of(created.lookup(key, kUserWordLookupLimit),
                                   [](const UserDictEntry* word) { return word->frequency > 0; });
    });
}

bool listHasWholeWord(const Pipeline& run, int syllables) {
    return std::ranges::any_of(run.results, [&](const MatchResult& result) {
        if (!isPlainWord(result) || !result.exact) return false;
        const DictEntry& entry = run.entryOf(result);
        // The syllable count alone is not enough: an entry stores a limited number of syllables,
        // so isLongerThan must also confirm that the word ends there. A word that contradicts a
        // typed tone does not count either.
        return entry.numSyllables() == syllables && !entry.isLongerThan(syllables) &&
               carriesTypedTones(entry, run.state.input.tones);
    });
}

bool endsWithWholeSyllable(const Pipeline& run) {
    return !run.lastSylSuffix && run.state.input.curSyllable.empty();
}

// Walks the index keys that begin with the typed readings and keeps the entry of the highest base
// score, the first one on a tie. Returns null when no longer word fits.
const DictEntry* bestLongerWord(const Pipeline& run, const Composition& composition) {
    // Keys and spelling can be compared only as far as entries store syllables; the length test
    // below still uses the full input.
    const std::span stored = std::span(composition.allBases)
                                 .first(std::min(composition.size(), DictEntry::kMaxSyllables));
    const DictEntry* best = nullptr;
    for (const std::string& prefix : joinReadings(stored, kMaxKeys)) {
        for (const IndexKey& key : run.keyIndex().keysWithPrefix(prefix)) {
            // Keys made of initials are skipped, as the prefix consists of readings.
            if (key.isInitials()) continue;
            for (const EntryIndex index : key.entries()) {
                const DictEntry& entry = run.dict().entryAt(index);
                if (entry.isLongerThan(composition.size()) &&
                    (!best || entry.baseScore() > best->baseScore()) &&
                    spells(entry, stored, entry.hasPosLetter()) &&
                    allowsTypedTones(entry, run.state.input.tones)) {
                    best = &entry;
                }
            }
        }
    }
    return best;
}

// Beyond the syllables that an entry stores the word cannot be cut, and is offered whole.
MatchResult beginningOf(const DictEntry& entry, int syllables) {
    // Four typed syllables of a six-syllable word give its first four characters, their four codes
    // and tier 4. When the word is offered whole, the tier is the number of syllables the entry
    // has.
    const bool whole = syllables > DictEntry::kMaxSyllables;
    OwnWords own;
    own.ownLeftSyllables = whole ? entry.numSyllables() : syllables;
    own.ownLeftText = whole ? entry.wordText() : cjkPrefix(entry.wordText(), syllables);
    for (int i = 0; i < own.ownLeftSyllables; ++i) own.ownLeftPinyin += entry.syllableCode(i);

    MatchResult word = {
        .tier = own.ownLeftSyllables, .score = entry.baseScore(), .exact = true, .composed = true};
    word.setOwn(std::move(own));
    return word;
}

bool isWorthASentence(const Pipeline& run, const Composition& composition) {
    const auto isLoneInitial = [&](const std::string& keys) {
        return !syllablesOfLoneInitial(run.keyIndex(), keys).empty();
    };
    // Lone initials are counted among the typed syllables, while the size also includes a pending
    // vowel.
    return composition.size() >= kMinSentenceSyllables &&
           std::ranges::count_if(run.state.input.syllables, isLoneInitial) <=
               kMaxLoneInitialsInSentence;
}

// Beside 我姓王 only those compositions stay that begin like a name.
void surnameLeftClearFilter(Pipeline& run) {
    // The entry of a pair is that of its left word, so this tag tells how the composition begins.
    // Compositions without an entry are left alone.
    removeWordsIf(run.dict(), run.results, [](const MatchResult& result, const DictEntry& entry) {
        const std::string_view tag = entry.posTag();
        return result.composed && tag != "r1" && tag != "r2" && !tag.starts_with('h');
    });
}

// A phrase that is listed already may only replace a composition of a lower score.
void mergePhrases(Pipeline& run, MatchList phrases) {
    if (phrases.empty()) return;
    // Taken once up front. It stays valid while phrases are swapped in, because a swap leaves the
    // text at that place unchanged.
    const TextSet listed = candidateTexts(run.dict(), run.results);
    std::erase_if(phrases, [&](const MatchResult& phrase) {
        const std::string text = candidateText(run.dict(), phrase);
        if (!listed.contains(text)) return false;
        const auto same = std::ranges::find_if(run.results, [&](const MatchResult& result) {
            return result.composed && candidateText(run.dict(), result) == text;
        });
        // With the same text, a phrase of 150 takes the place of a composition of 120, at its
        // position in the list, while a phrase of 100 is dropped. If the text is listed only as a
        // plain word, the phrase is dropped whatever its score.
        if (same != run.results.end() && phrase.score > same->score) *same = phrase;
        return true;
    });
    prependResults(run.results, std::move(phrases));
}

}  // namespace

Composition beginComposition(Pipeline& run) {
    Composition composition = {.allBases = allBases(run),
                               .twinInitials = twinInitialsOfInput(run.state.input)};
    // Needs allBases to be filled, since the size is the length to look for. The list is searched
    // first, and the user's words are looked up only if that fails.
    composition.hasWholeWord =
        listHasWholeWord(run, composition.size()) || userHasWholeWord(run.state);
    if (composition.hasWholeWord) removeComposed(run.results);
    return composition;
}

// Offers the beginning of a longer word when at least four complete syllables were typed and no
// whole word matches them.
void addPrefixWord(Pipeline& run, Composition& composition) {
    if (composition.hasWholeWord || !endsWithWholeSyllable(run)) return;
    if (composition.size() < kMinPrefixWordSyllables) return;
    const DictEntry* entry = bestLongerWord(run, composition);
    if (!entry) return;

    MatchResult word = beginningOf(*entry, composition.size());
    const std::string hanzi = hanziOnly(word.own().ownLeftText);
    const auto startsAsSameWord = [&](const MatchResult& result) {
        return hanziOnly(leftText(run.dict(), result)) == hanzi;
    };
    // Another candidate already begins with this word, so nothing is added and the flag stays
    // unset. Comparing the characters alone ignores punctuation.
    if (std::ranges::any_of(run.results, startsAsSameWord)) return;
    // A pair of two and two characters passes the test above, since its left word is shorter, but
    // may read the same when joined. It would then show the text twice.
    std::erase_if(run.results, [&](const MatchResult& result) {
        return result.composed && hanziOnly(candidateText(run.dict(), result)) == hanzi;
    });
    prependResults(run.results, {std::move(word)});
    composition.prefixWordAdded = true;
}

void addNamePhrases(Pipeline& run, Composition& composition) {
    if (!endsWithWholeSyllable(run)) return;
    // After a best pair of 1130 the three-word bonus is 1230; with no pair, or one below 30, it is
    // 130.
    const PhraseScores scores = {
        .threeWordBonus =
            std::max(composition.bestPairScore, kLowestPairScore) + kThreeWordNameLead,
        .pairBase = composition.bestNamePairScore};
    Phrases phrases =
        phraseComposer(run.dict(), composition.allBases, run.state.input.tones, scores);
    if (phrases.hasPrefixedName) {
        // Clears every composition, including the best pair and the prefix word that earlier
        // stages put in.
        removeComposed(run.results);
    } else if (phrases.hasSurnamePhrase) {
        surnameLeftClearFilter(run);
    }
    // Set before the candidates are moved away, and also when mergePhrases then drops them all as
    // listed. It keeps addSentence from running.
    if (!phrases.candidates.empty()) composition.composedAdded = true;
    mergePhrases(run, std::move(phrases.candidates));
}

void addSentence(Pipeline& run, const Composition& composition) {
    if (composition.hasWholeWord || composition.prefixWordAdded || composition.composedAdded)
        return;
    if (!isWorthASentence(run, composition)) return;
    auto sentence = composeMulti(run.dict(), composition.allBases, run.state.input.tones,
                                 composition.twinInitials);
    if (!sentence) return;
    prependResults(run.results, {std::move(*sentence)});
    // The sentence is already in the list here and is held to the same test: compositions without
    // segments go.
    std::erase_if(run.results, [](const MatchResult& result) {
        return result.composed && result.own().segments.empty();
    });
}

}  // namespace zavu::shuangpin
