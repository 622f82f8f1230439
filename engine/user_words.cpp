#include "engine/user_words.h"

#include <algorithm>
#include <set>

#include "base/log.h"
#include "engine/result_filters.h"
#include "engine/shuangpin/readings.h"
#include "engine/word_fit.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxKeys = 128;
constexpr std::size_t kWholeKeyLookupLimit = 10;
constexpr std::size_t kShortPrefixLength = 2;
constexpr std::size_t kShortPrefixLookupLimit = 50;
constexpr int kMaxInjected = 5;

void appendLearnedKey(std::string& key, const MainDict& dict, EntryIndex entry,
                      std::string_view ownPinyin) {
    if (entry < 0) {
        key += ownPinyin;
        return;
    }
    const DictEntry& word = dict.entryAt(entry);
    for (int i = 0; i < word.numSyllables(); ++i) key += stripPosSuffix(word.syllableCode(i));
}

std::string learnedKeyOf(const MainDict& dict, const MatchResult& result) {
    std::string key;
    const OwnWords& own = result.own();
    if (result.composed && !own.segments.empty()) {
        for (const ComposeSegment& word : own.segments) {
            appendLearnedKey(key, dict, word.entry, word.pinyin);
        }
    } else {
        appendLearnedKey(key, dict, result.entry, {});
        if (result.composed) appendLearnedKey(key, dict, result.rightEntry, own.ownRightPinyin);
    }
    return key;
}

std::uint32_t learnedFrequency(const Pipeline& run, const MatchResult& result,
                               std::string_view word) {
    const user_dict& learned = run.state.dicts.userDict;
    if (!learned.hasWord(word)) return 0;
    const std::string key = learnedKeyOf(run.dict(), result);
    const std::uint32_t frequency = learned.frequencyOf(key, word);
    return frequency > 0 ? frequency : learned.frequencyOf(toneless(key), word);
}

std::vector<std::string> userWordKeys(const TypedInput& input) {
    std::vector<Readings> positions;
    for (const std::string& keys : input.syllables) {
        positions.push_back(
            withoutSuffixLetters(recitedReadings(keys, InitialTable::Short, FuzzyTwin::First)));
    }
    if (!input.curSyllable.empty()) positions.push_back(decodedReadings(input.curSyllable));
    return joinReadings(positions, kMaxKeys);
}

// Finds the user-created words for the input. A word gets one chance, under the first key it has.
class UserWordFinder {
public:
    explicit UserWordFinder(const InputState& state)
        : m_input(state.input), m_created(state.dicts.userCreated), m_keys(userWordKeys(m_input)) {}

    user_dict::Matches find() {
        findByWholeKeys();
        if (m_input.syllables.size() >= 3) findByShortPrefixes();
        if (m_matches.empty() && m_input.syllables.size() >= 2) findByInitials();
        return std::move(m_matches);
    }

private:
    template <typename Test>
    void consider(std::span<const UserDictEntry* const> entries, Test matches) {
        for (const UserDictEntry* entry : entries) {
            if (m_seen.insert(entry->word) && matches(entry->pinyin)) m_matches.push_back(entry);
        }
    }

    void findByWholeKeys() {
        for (const std::string& key : m_keys) {
            consider(m_created.lookup(key, kWholeKeyLookupLimit), [&](const std::string& pinyin) {
                return pinyinAgreesWithTones(pinyin, m_input.tones);
            });
        }
    }

    void findByShortPrefixes() {
        const auto isKey = [&](const std::string& text) { return contains(m_keys, text); };
        std::set<std::string_view> tried;
        for (const std::string_view key : m_keys) {
            const std::string_view prefix = key.substr(0, kShortPrefixLength);
            if (!tried.insert(prefix).second) continue;
            consider(
                m_created.lookupPrefix(prefix, kShortPrefixLookupLimit),
                [&](const std::string& pinyin) { return holdsUpToOneH(toneless(pinyin), isKey); });
        }
    }

    // Each syllable was typed as its initial and a tone.
    void findByInitials() {
        std::string typed = lowerAscii(m_input.m_pinyinBuf);
        if (std::erase_if(typed, toneFromKey) == 0 || typed.size() != pendingCount(m_input)) return;
        consider(m_created.mostFrequent(kMaxUserWordsSearched), [&](const std::string& pinyin) {
            const std::string initials = initialsOfPinyin(pinyin);
            const auto sharesBeginning = [&](const std::string& text) {
                return text.starts_with(initials) || initials.starts_with(text);
            };
            return initials.size() == m_input.syllables.size() &&
                   pinyinAgreesWithTones(pinyin, m_input.tones) &&
                   holdsUpToOneH(typed, sharesBeginning);
        });
    }

    const TypedInput& m_input;
    const user_dict& m_created;
    std::vector<std::string> m_keys;
    TextSet m_seen;
    user_dict::Matches m_matches;
};

// The dictionary words at both ends of the candidate make up the word.
bool showsWord(const MainDict& dict, const MatchResult& result, std::string_view word) {
    if (!result.hasEntry()) return false;
    const std::string_view left = leftText(dict, result);
    const std::string_view right = result.rightEntry >= 0 ? rightText(dict, result) : "";
    return word.starts_with(left) && word.substr(left.size()) == right;
}

}  // namespace

void boostLearnedWords(Pipeline& run) {
    if (run.state.dicts.userDict.empty()) return;
    for (MatchResult& result : run.results) {
        if (!result.hasEntry()) continue;
        result.score += static_cast<float>(
            result.composed ? learnedFrequency(run, result, candidateText(run.dict(), result))
                            : learnedFrequency(run, result, run.entryOf(result).wordText()));
    }
}

void injectUserCreatedWords(Pipeline& run) {
    const TypedInput& input = run.state.input;
    if (!run.state.modes.isShuangpin() || run.state.dicts.userCreated.empty()) return;
    if (input.syllables.size() < 2 && input.curSyllable.empty()) return;

    int injected = 0;
    const user_dict::Matches matches = UserWordFinder(run.state).find();
    debugLog("updateCandidates: user-created matches=%zu", matches.size());
    for (const UserDictEntry* match : matches) {
        const auto frequency = static_cast<float>(match->frequency);
        const auto shown = std::ranges::find_if(run.results, [&](const MatchResult& result) {
            return showsWord(run.dict(), result, match->word);
        });
        if (shown != run.results.end()) {
            shown->score += frequency;
            shown->markUserCreated(match->word, match->pinyin);
        } else if (injected++ < kMaxInjected) {
            const int tier = static_cast<int>(pendingCount(input));
            run.results.insert(run.results.begin(),
                               userCreatedCandidate(match->word, match->pinyin, tier, frequency));
        }
    }
}

}  // namespace zavu
