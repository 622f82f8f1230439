/*
 * Composes names and forms of address from separate dictionary words, for inputs of two or three
 * syllables. `PhraseBuilder` looks up the words under the keys of each part of the input, keeps
 * those that have a role such as surname or title, and joins them by fixed patterns. Three-word
 * names are added first, then pairs for each place where the input can be split. All go through
 * `addIfNew`, which drops repeated texts and enforces one common limit, so what is added earlier
 * takes precedence. The list is sorted by score only at the end.
 */
#include "engine/compose/name_phrases.h"

#include "engine/orderings.h"
#include "engine/text_set.h"
#include "engine/typed_input.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxKeys = 64;
// Bare initials can stand for every surname with every given name.
constexpr std::size_t kMaxPhrases = 1000;
// Words tagged r1 below this frequency are not taken for surnames here.
constexpr std::uint32_t kMinSurnameFrequency = 38;
constexpr float kDefaultPairBase = 30;
constexpr float kLastResortPenalty = -1000000;
constexpr float kRightWordDivisor = 1000;

constexpr std::string_view kLittle = "小";
constexpr std::string_view kPrefixes[] = {"老", kLittle, "阿", "大"};
constexpr std::string_view kSuffixes[] = {"头", "子", "家"};
constexpr std::string_view kSurnamePhrases[] = {"我姓", "姓"};

using Role = bool (*)(const DictEntry&);

bool isSurname(const DictEntry& word) {
    return word.posTag() == "r1" && word.frequency() >= kMinSurnameFrequency;
}
bool isGivenName(const DictEntry& word) {
    return word.posTag() == "r2";
}
bool isNameEnding(const DictEntry& word) {
    return word.posTag() == "r3";
}
bool isTitle(const DictEntry& word) {
    return word.posTag() == "nc";
}
// The tag is needed as well as the text, so an entry for 大 with another tag is no prefix.
bool isPrefix(const DictEntry& word) {
    return word.posTag().starts_with('h') && contains(kPrefixes, word.wordText());
}
bool isLittle(const DictEntry& word) {
    return isPrefix(word) && word.wordText() == kLittle;
}
bool isSuffix(const DictEntry& word) {
    return word.posTag() == "k" && contains(kSuffixes, word.wordText());
}
// Judged by text alone, whatever the tag.
bool isSurnamePhrase(const DictEntry& word) {
    return contains(kSurnamePhrases, word.wordText());
}

// `wordsByKey` drops every word that fails this test, so a role used in a pattern but not listed
// here would never find a word.
bool hasAnyRole(const DictEntry& word) {
    return isSurname(word) || isGivenName(word) || isNameEnding(word) || isTitle(word) ||
           isPrefix(word) || isSuffix(word) || isSurnamePhrase(word);
}

enum class PairKind { Name, GivenNameOnly, Prefixed, SurnamePhrase };

struct PairPattern {
    Role left;
    Role right;
    PairKind kind;
};

// The order matters where two patterns give the same text: the first one adds the phrase and sets
// its score, and the later one is dropped as a repeat. 小 is the only prefix that goes with a given
// name, while all prefixes go with a surname.
constexpr PairPattern kPairPatterns[] = {
    {isSurname, isTitle, PairKind::Name},
    {isSurname, isNameEnding, PairKind::Name},
    {isSurname, isGivenName, PairKind::Name},
    {isGivenName, isNameEnding, PairKind::GivenNameOnly},
    {isLittle, isGivenName, PairKind::Prefixed},
    {isPrefix, isSurname, PairKind::Prefixed},
    {isSurnamePhrase, isSurname, PairKind::SurnamePhrase},
};

using Words = std::vector<EntryIndex>;

class PhraseBuilder {
public:
    PhraseBuilder(const MainDict& dict, std::span<const Readings> positions,
                  std::span<const int> tones, PhraseScores scores)
        : m_dict(dict), m_positions(positions), m_tones(tones), m_scores(scores) {}

    Phrases build() && {
        // These come before the pairs so that they claim their texts and their share of
        // `kMaxPhrases` first.
        if (m_positions.size() == 3) addThreeWordNames();
        // Two syllables have one split, three have two: 王 + 老师 at 1 and 我姓 + 王 at 2.
        for (std::size_t split = 1; split < m_positions.size(); ++split) addPairs(split);
        sortByScore(m_phrases.candidates);
        return std::move(m_phrases);
    }

private:
    // Per key of the positions that has any: its words with a role, the most frequent first.
    std::vector<Words> wordsByKey(std::size_t first, std::size_t count) const {
        std::vector<Words> wordsOfKeys;
        for (const std::string& key : joinReadings(m_positions.subspan(first, count), kMaxKeys)) {
            Words words;
            for (const auto entries : m_dict.keyIndex().findWithEachTone(key)) {
                std::ranges::copy_if(entries, std::back_inserter(words), [&](EntryIndex index) {
                    // A word must fill its part exactly, or the phrase would not cover the input.
                    // `first` tells where in the input the word begins, so that it is held against
                    // the right tones.
                    const DictEntry& word = m_dict.entryAt(index);
                    return std::cmp_equal(word.numSyllables(), count) && hasAnyRole(word) &&
                           carriesTypedTones(word, m_tones, first);
                });
            }
            // With the most frequent word first, the best pairs of a key are added before the
            // limit is reached. Words of equal frequency keep the order of the index.
            std::ranges::stable_sort(words, std::greater{},
                                     [&](EntryIndex index) { return frequencyOf(index); });
            if (!words.empty()) wordsOfKeys.push_back(std::move(words));
        }
        return wordsOfKeys;
    }

    // Puts the words of all keys in one list, which is therefore sorted by frequency within each
    // key but not as a whole.
    Words findEntriesByClass(std::span<const Words> wordsOfKeys, Role role) const {
        Words found;
        for (const Words& words : wordsOfKeys) {
            std::ranges::copy_if(words, std::back_inserter(found),
                                 [&](EntryIndex index) { return role(m_dict.entryAt(index)); });
        }
        return found;
    }

    void addThreeWordNames() {
        const Words prefixes = findEntriesByClass(wordsByKey(0, 1), isPrefix);
        // Most inputs begin with no prefix, and this spares them the other two lookups.
        if (prefixes.empty()) return;
        const Words surnames = findEntriesByClass(wordsByKey(1, 1), isSurname);
        const Words suffixes = findEntriesByClass(wordsByKey(2, 1), isSuffix);
        for (const EntryIndex prefix : prefixes) {
            for (const EntryIndex surname : surnames) {
                for (const EntryIndex suffix : suffixes) {
                    // Only the surname's frequency counts; the prefix and the suffix add nothing
                    // to the score.
                    MatchResult name =
                        phraseOf(prefix, suffix, frequencyOf(surname) + m_scores.threeWordBonus);
                    // `phraseOf` records just the outer two words, so the surname between them is
                    // kept in the segments. This has to happen before `addIfNew` moves the name
                    // away.
                    name.setOwn({.segments = {{prefix, 1}, {surname, 1}, {suffix, 1}}});
                    addIfNew(std::move(name));
                }
            }
        }
    }

    void addPairs(std::size_t split) {
        const std::vector<Words> leftKeys = wordsByKey(0, split);
        if (leftKeys.empty()) return;
        const std::vector<Words> rightKeys = wordsByKey(split, m_positions.size() - split);
        for (const Words& lefts : leftKeys) {
            for (const Words& rights : rightKeys) {
                for (const PairPattern& pattern : kPairPatterns) addPairs(pattern, lefts, rights);
            }
        }
    }

    void addPairs(const PairPattern& pattern, const Words& lefts, const Words& rights) {
        for (const EntryIndex left : lefts) {
            if (isFull()) return;
            if (!pattern.left(m_dict.entryAt(left))) continue;
            for (const EntryIndex right : rights) {
                if (!pattern.right(m_dict.entryAt(right))) continue;
                // A repeated text leaves the flags below untouched, so they speak only of phrases
                // that are in the list.
                if (!addIfNew(phraseOf(left, right, pairScore(pattern.kind, left, right))))
                    continue;
                m_phrases.hasPrefixedName |= pattern.kind == PairKind::Prefixed;
                m_phrases.hasSurnamePhrase |= pattern.kind == PairKind::SurnamePhrase;
            }
        }
    }

    // The left word decides and the right one mostly breaks ties: with the default base, a surname
    // of frequency 500 and a title of 2000 give 30 + 500 + 2 = 532. After a prefix only the right
    // word counts. A given name without a surname starts a million lower, so it sinks to the end
    // of the list but is not lost.
    float pairScore(PairKind kind, EntryIndex left, EntryIndex right) const {
        float base = m_scores.pairBase > 0 ? m_scores.pairBase : kDefaultPairBase;
        if (kind == PairKind::Prefixed) return base + frequencyOf(right);
        if (kind == PairKind::GivenNameOnly) base += kLastResortPenalty;
        return base + (frequencyOf(left) + frequencyOf(right) / kRightWordDivisor);
    }

    MatchResult phraseOf(EntryIndex first, EntryIndex last, float score) const {
        return {.entry = first,
                .rightEntry = last,
                .tier = static_cast<int>(m_positions.size()),
                .score = score,
                .exact = true,
                .composed = true};
    }

    // The limit is checked first, so a full list does not record the text. Returns whether the
    // phrase was added.
    bool addIfNew(MatchResult phrase) {
        if (isFull() || !m_texts.insert(candidateText(m_dict, phrase))) return false;
        m_phrases.candidates.push_back(std::move(phrase));
        return true;
    }

    bool isFull() const { return m_phrases.candidates.size() >= kMaxPhrases; }

    float frequencyOf(EntryIndex index) const {
        return static_cast<float>(m_dict.entryAt(index).frequency());
    }

    const MainDict& m_dict;
    std::span<const Readings> m_positions;
    std::span<const int> m_tones;
    PhraseScores m_scores;
    TextSet m_texts;
    Phrases m_phrases;
};

}  // namespace

Phrases phraseComposer(const MainDict& dict, std::span<const Readings> positions,
                       std::span<const int> tones, PhraseScores scores) {
    if (positions.size() != 2 && positions.size() != 3) return {};
    return PhraseBuilder(dict, positions, tones, scores).build();
}

}  // namespace zavu
