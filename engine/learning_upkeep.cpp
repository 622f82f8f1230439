#include "engine/learning_upkeep.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/chosen_words.h"
#include "engine/learning_keys.h"
#include "engine/text_set.h"

namespace zavu {
namespace {

constexpr std::uint32_t kIdleTimeMs = 180'000;
constexpr double kTopShare = 0.03;
constexpr std::uint32_t kDecayAboveFrequency = 333;
constexpr double kDecayFactor = 0.93;

constexpr std::size_t kSuggestFromLearned = 33'333;
constexpr std::size_t kCleanFromLearned = 35'000;
constexpr std::size_t kWordsUntilNextSuggestion = 2'000;

int automaticCleanupCount(const user_dict& dict) {
    return static_cast<int>(std::clamp<std::size_t>(dict.size() / 10, 100, 500));
}

std::string identityAt(const user_dict& dict, int position) {
    const UserDictEntry& entry = dict.entries()[position];
    return entry.pinyin + '\t' + entry.word;
}

bool removeFromBoth(Dictionaries& dicts, std::string_view pinyin, std::string_view word) {
    const bool learned = dicts.userDict.remove(pinyin, word);
    const bool created = dicts.userCreated.remove(pinyin, word);
    return learned || created;
}

bool removeCharsFromUserDicts(InputState& state, std::string_view text) {
    bool removed = false;
    for (const std::string& key : pinyinKeysForChars(state)) {
        removed |= removeFromBoth(state.dicts, key, text);
    }
    return removed;
}

}  // namespace

void LearningUpkeep::onKey(Dictionaries& dicts, std::uint32_t now) {
    const bool afterPause = now - std::exchange(m_lastKeyTick, now) > kIdleTimeMs;
    if (afterPause && dicts.userDict.topMinFrequency(kTopShare) > kDecayAboveFrequency) {
        dicts.userDict.decay(kDecayFactor);
        dicts.userCreated.decay(kDecayFactor);
    }
    if (m_cleanupFlag == 0) suggestCleanup(dicts);
    if (m_cleanupFlag > 0 && g_config.auto_clean && dicts.userDict.size() >= kCleanFromLearned) {
        cleanAutomatically(dicts);
    }
}

void LearningUpkeep::performCleanup(Dictionaries& dicts, int count) {
    const std::vector<int> oldest = dicts.userCreated.oldestEntries(count);
    if (!oldest.empty()) {
        dicts.userCreated.removeIndexes(oldest);
        debugLog("performCleanup: removed %zu oldest entries from user_created, %zu remain",
                 oldest.size(), dicts.userCreated.size());
    }
    cleanupDone(dicts);
}

void LearningUpkeep::suggestCleanup(const Dictionaries& dicts) {
    if (dicts.userDict.size() >= std::max(kSuggestFromLearned, m_cleanupThreshold)) {
        m_cleanupFlag = suggestedCleanupCount(dicts.userCreated.size());
    }
}

// A user-created word goes only when it is among the oldest of both dictionaries.
void LearningUpkeep::cleanAutomatically(Dictionaries& dicts) {
    const std::vector<int> learned =
        dicts.userDict.oldestEntries(automaticCleanupCount(dicts.userDict));
    TextSet removed(learned.size());
    for (const int position : learned) removed.insert(identityAt(dicts.userDict, position));
    dicts.userDict.removeIndexes(learned);

    std::vector<int> created = dicts.userCreated.oldestEntries(m_cleanupFlag);
    std::erase_if(created, [&](int position) {
        return !removed.contains(identityAt(dicts.userCreated, position));
    });
    dicts.userCreated.removeIndexes(created);
    cleanupDone(dicts);
}

void LearningUpkeep::cleanupDone(const Dictionaries& dicts) {
    m_cleanupFlag = 0;
    m_cleanupThreshold = dicts.userDict.size() + kWordsUntilNextSuggestion;
}

void forgetCandidate(InputState& state, const MatchResult& candidate) {
    Dictionaries& dicts = state.dicts;
    const std::string text = chosenText(dicts.mainDict, candidate);
    if (text.empty()) return;

    if (!candidate.composed && !candidate.isUserCreated) {
        dicts.userDict.remove(dicts.mainDict.entryAt(candidate.entry).joinedCodes(), text);
    } else if (!removeCharsFromUserDicts(state, text) && !candidate.own().userPinyin.empty()) {
        removeFromBoth(dicts, candidate.own().userPinyin, text);
    }
}

}  // namespace zavu
