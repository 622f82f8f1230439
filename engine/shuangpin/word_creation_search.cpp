#include "engine/shuangpin/word_creation_search.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "base/log.h"
#include "engine/compose/sequence.h"
#include "engine/orderings.h"
#include "engine/result_filters.h"
#include "engine/shuangpin/readings.h"
#include "engine/word_fit.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxKeys = 64;
constexpr std::size_t kMinComposedSyllables = 4;
constexpr std::size_t kLookupLimit = 20;

using Keys = std::vector<std::string>;

// The syllables that word creation has yet to convert.
struct Rest {
    std::vector<Readings> positions;
    std::vector<Keys> keysByLength = {{""}};

    void add(Readings readings) {
        keysByLength.push_back(extendKeys(keysByLength.back(), readings, kMaxKeys));
        positions.push_back(std::move(readings));
    }
    int size() const { return static_cast<int>(positions.size()); }
    const Keys& keys(int length) const { return keysByLength[static_cast<std::size_t>(length)]; }
};

MatchList search(InputState& state, std::string_view key, bool prefix, int maxSyllables) {
    return searchByKey(state.dicts.searchContext, key,
                       {.prefix = prefix, .maxSyllables = maxSyllables});
}

// A pending r is erhua, and no longer word begins with it.
bool wantsLongerKeys(const TypedInput& input) {
    return input.curSyllable != "r";
}

// The candidates for the rest of the input after a dictionary word.
class RestAfterWord {
public:
    RestAfterWord(InputState& state, bool isFirstPiece, std::size_t start)
        : m_state(state),
          m_input(state.input),
          m_dict(state.dicts.mainDict),
          m_isFirstPiece(isFirstPiece),
          m_start(start),
          m_pending(decodedReadings(m_input.curSyllable)) {
        for (std::size_t i = start; i < m_input.syllables.size(); ++i) {
            m_rest.add(recitedReadings(m_input.syllables[i], InitialTable::Short));
        }
        m_remain = m_rest.size() + (m_pending.empty() ? 0 : 1);
    }

    MatchList find() {
        addLeadingWords();
        addWholeRestWords();
        addCharacters();
        addComposition();
        verify();
        dropRepeats();
        sort();
        return std::move(m_results);
    }

private:
    bool endsInErhua() const { return m_isFirstPiece && m_input.trailingSuffix() == 'r'; }

    // A pair leaves its first word free to be offered alone.
    template <typename Wanted>
    void add(const Keys& keys, bool prefix, int maxSyllables, Wanted wanted) {
        for (const std::string& key : keys) {
            for (const MatchResult& result : search(m_state, key, prefix, maxSyllables)) {
                if (wanted(result) && (result.composed || m_seen.insert(result.entry).second)) {
                    m_results.push_back(result);
                }
            }
        }
    }

    // Of a character's records, the plain one or the one for the typed tone.
    bool isWantedCharacter(const MatchResult& result) const {
        const DictEntry& entry = m_dict.entryAt(result.entry);
        const int tone = toneAt(m_input.tones, m_start);
        return tone > 0 ? entry.markers() == std::to_string(tone) : !entry.hasPosLetter();
    }

    bool carriesTones(const MatchResult& result) const {
        bool carries = true;
        forEachWord(m_dict, result, [&](const DictEntry& word, std::size_t offset) {
            carries = carries && carriesTypedTones(word, m_input.tones, m_start + offset);
        });
        return carries;
    }

    void addLeadingWords() {
        for (int length = 2; length < m_remain; ++length) {
            add(m_rest.keys(length), wantsLongerKeys(m_input), length,
                [&](const MatchResult& result) { return syllableCount(m_dict, result) == length; });
        }
    }

    void addWholeRestWords() {
        Keys keys = m_rest.keys(m_rest.size());
        if (!m_pending.empty()) keys = extendKeys(keys, m_pending, SIZE_MAX);
        add(keys, wantsLongerKeys(m_input), m_remain, [&](const MatchResult& result) {
            return syllableCount(m_dict, result) <= m_remain &&
                   (!m_isFirstPiece || carriesTones(result)) &&
                   (m_remain > 1 || isWantedCharacter(result));
        });
    }

    void addCharacters() {
        if (m_rest.positions.empty()) return;
        add(m_rest.positions.front(), false, 1, [&](const MatchResult& result) {
            return !result.composed && isWantedCharacter(result);
        });
    }

    void addComposition() {
        if (!composeEnabled() || !m_pending.empty()) return;
        if (m_rest.positions.size() < kMinComposedSyllables) return;
        std::vector<Readings> positions;
        std::vector<int> tones;
        for (std::size_t i = m_start; i < m_input.syllables.size(); ++i) {
            positions.push_back(compositionReadings(m_dict.keyIndex(), m_input, i));
            tones.push_back(toneAt(m_input.tones, i));
        }
        if (auto sentence = composeMulti(m_dict, positions, tones)) {
            m_results.insert(m_results.begin(), std::move(*sentence));
        }
    }

    void verify() {
        Readings remainBases = m_pending;
        for (const Readings& readings : m_rest.positions) appendReadings(remainBases, readings);
        if (endsInErhua() && !m_rest.positions.empty()) {
            appendReadings(remainBases, withLetter(m_rest.positions.back(), 'r'));
        }
        const auto isTyped = [&](std::string_view code, std::size_t) {
            return isReading(code, remainBases);
        };
        removeWordsIf(m_dict, m_results, [&](const MatchResult&, const DictEntry& entry) {
            return !allSyllables(entry, 0, isTyped);
        });
        if (endsInErhua()) erhuaRShengmuFilter(m_dict, m_results);
    }

    static bool isSentence(const MatchResult& result) { return !result.own().segments.empty(); }

    // The search pairs words up blindly, so a pair counts as a repeat of any word of its length.
    void dropRepeats() {
        std::unordered_set<int> wordLengths;
        TextSet texts(m_results.size());
        removeWordsIf(m_dict, m_results, [&](const MatchResult& result, const DictEntry& entry) {
            if (result.composed) return false;
            wordLengths.insert(entry.numSyllables());
            return !texts.insert(entry.wordText());
        });
        std::erase_if(m_results, [&](const MatchResult& result) {
            if (!result.composed) return false;
            const bool lengthTaken =
                !isSentence(result) && !wordLengths.insert(syllableCount(m_dict, result)).second;
            return lengthTaken || !texts.insert(candidateText(m_dict, result));
        });
    }

    void sort() {
        stableSortByKey(m_results, [&](const MatchResult& result) {
            return std::tuple(!isSentence(result), -syllableCount(m_dict, result), -result.score);
        });
    }

    InputState& m_state;
    const TypedInput& m_input;
    const MainDict& m_dict;
    bool m_isFirstPiece;
    std::size_t m_start;
    Readings m_pending;
    Rest m_rest;
    int m_remain = 0;
    std::unordered_set<EntryIndex> m_seen;
    MatchList m_results;
};

// The candidates for the rest of the input after a user-created word, in the order they are found.
class RestAfterUserWord {
public:
    RestAfterUserWord(InputState& state, std::size_t start)
        : m_state(state), m_dict(state.dicts.mainDict) {
        for (std::size_t i = start; i < state.input.syllables.size(); ++i) {
            m_rest.add(tonedReadings(state.input, i));
        }
    }

    MatchList find() {
        const int remain = m_rest.size();
        if (remain == 0) return {};
        const bool prefix = wantsLongerKeys(m_state.input);
        for (const std::string& key : m_rest.keys(remain)) addUserWords(key, remain);
        const bool wantsPairs = m_results.empty();
        for (const std::string& key : m_rest.keys(remain)) {
            addWords(key, prefix, 0, remain, wantsPairs);
        }
        for (int length = 2; length < remain; ++length) {
            for (const std::string& key : m_rest.keys(length)) {
                addWords(key, prefix, length, length, true);
                addUserWords(key, length);
            }
        }
        for (const Readings& readings : m_rest.positions) {
            for (const std::string& reading : readings) addWords(reading, true, 1, 1, false);
        }
        return std::move(m_results);
    }

private:
    void addUserWords(const std::string& key, int length) {
        for (const UserDictEntry* entry : m_state.dicts.userCreated.lookup(key, kLookupLimit)) {
            if (std::cmp_equal(utf8Length(entry->word), length) && m_texts.insert(entry->word)) {
                m_results.push_back(userCreatedCandidate(entry->word, entry->pinyin, length,
                                                         static_cast<float>(entry->frequency)));
            }
        }
    }

    // The search ranks a pair by its first word, ahead of the words that it only stands in for.
    void addWords(const std::string& key, bool prefix, int shortest, int longest, bool wantsPairs) {
        MatchList found = search(m_state, key, prefix, longest);
        std::ranges::stable_partition(found, isPlainWord);
        for (const MatchResult& result : found) {
            const int length = syllableCount(m_dict, result);
            if (length < shortest || length > longest || (result.composed && !wantsPairs)) continue;
            if (m_texts.insert(candidateText(m_dict, result))) m_results.push_back(result);
        }
    }

    InputState& m_state;
    const MainDict& m_dict;
    Rest m_rest;
    TextSet m_texts;
    MatchList m_results;
};

}  // namespace

void wordCreationSearch(InputState& state, WordCreationVariant variant, std::size_t start) {
    CandidateList& list = state.list;
    list.cands = variant == WordCreationVariant::UserCreated
                     ? RestAfterUserWord(state, start).find()
                     : RestAfterWord(state, variant == WordCreationVariant::Start, start).find();
    list.overflowCands.clear();
    list.selection = 0;
    list.pageStart = 0;
    list.candsShown = false;
}

}  // namespace zavu
