#include "engine/shuangpin/progressive_prefixes.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "engine/orderings.h"
#include "engine/result_filters.h"
#include "engine/shuangpin/readings.h"
#include "engine/word_fit.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxKeys = 128;
constexpr std::size_t kMinKeyLength = 4;
constexpr std::size_t kLookupLimit = 20;
constexpr std::size_t kEnoughWords = 9;
constexpr float kPrefixBonus = 5000;

// Nothing for a word that is not offered as a prefix.
std::optional<float> classBonus(const DictEntry& entry) {
    if (entry.hasMarkerLetter()) return std::nullopt;
    switch (entry.classDigit()) {
        case '1':
            return 2000.0f;
        case '2':
            return 1000.0f;
        case '4':
            return 0.0f;
        default:
            return std::nullopt;
    }
}

// Collects the words for ever longer beginnings of the input.
class PrefixWords {
public:
    explicit PrefixWords(const Pipeline& run)
        : m_run(run), m_input(run.state.input), m_created(run.state.dicts.userCreated) {
        for (const MatchResult& result : run.results) {
            if (!result.hasEntry()) continue;
            std::string text(leftText(run.dict(), result));
            if (result.rightEntry >= 0) text += rightText(run.dict(), result);
            m_seen.insert(text);
        }
    }

    // The last one found comes first.
    MatchList collect() {
        std::size_t longest = m_input.syllables.size() - 1;
        if (m_created.empty()) longest = std::min<std::size_t>(longest, DictEntry::kMaxSyllables);
        std::vector<std::string> keys = {""};
        while (m_positions.size() < longest && !hasEnough()) {
            m_positions.push_back(tonedReadings(m_input, m_positions.size()));
            keys = extendKeys(keys, m_positions.back(), kMaxKeys);
            if (length() < 2) continue;
            for (const std::string& key : keys) addDictionaryWords(key);
            for (const std::string& key : keys) addUserCreatedWord(key);
        }
        std::ranges::reverse(m_words);
        return std::move(m_words);
    }

private:
    int length() const { return static_cast<int>(m_positions.size()); }
    bool hasEnough() const { return m_words.size() >= kEnoughWords; }

    bool fitsInput(const DictEntry& entry) const {
        return entry.numSyllables() == length() && beginsWithReadings(entry, m_positions) &&
               allowsTypedTones(entry, m_input.tones);
    }

    void addDictionaryWords(const std::string& key) {
        if (key.size() < kMinKeyLength || hasEnough()) return;
        MatchList words;
        for (const EntryIndex index : m_run.keyIndex().find(key)) {
            const DictEntry& entry = m_run.dict().entryAt(index);
            const std::optional<float> bonus = classBonus(entry);
            if (!bonus || !fitsInput(entry)) continue;
            const float score = static_cast<float>(entry.frequency()) + kPrefixBonus + *bonus;
            words.push_back({.entry = index, .tier = length(), .score = score, .exact = true});
        }
        sortByScore(words);
        for (const MatchResult& word : words) {
            if (m_seen.insert(m_run.entryOf(word).wordText())) m_words.push_back(word);
        }
    }

    void addUserCreatedWord(const std::string& key) {
        if (hasEnough()) return;
        user_dict::Matches entries = m_created.lookup(key, kLookupLimit);
        std::erase_if(entries, [&](const UserDictEntry* entry) {
            return utf8Length(entry->word) != m_positions.size() || m_seen.contains(entry->word);
        });
        if (entries.empty()) return;
        const auto toned = std::ranges::find_if(
            entries, [](const UserDictEntry* entry) { return firstTone(entry->pinyin) > 0; });
        const UserDictEntry& pick = toned == entries.end() ? *entries.front() : **toned;
        m_seen.insert(pick.word);
        m_words.push_back(userCreatedCandidate(pick.word, pick.pinyin, length(),
                                               static_cast<float>(pick.frequency) + kPrefixBonus));
    }

    const Pipeline& m_run;
    const TypedInput& m_input;
    const user_dict& m_created;
    TextSet m_seen;
    std::vector<Readings> m_positions;
    MatchList m_words;
};

}  // namespace

void addProgressivePrefixes(Pipeline& run) {
    if (run.state.input.syllables.size() < 3) return;
    MatchList words = PrefixWords(run).collect();
    debugLog("updateCandidates: progressive prefixes=%zu", words.size());
    prependResults(run.results, std::move(words));
}

}  // namespace zavu
