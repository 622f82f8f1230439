#include "engine/learning_keys.h"

#include <algorithm>
#include <iterator>

#include "engine/shuangpin/readings.h"
#include "lexicon/shuangpin_decoder.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxRemovalKeys = 32;
constexpr std::size_t kMaxLookupKeys = 128;
constexpr std::size_t kLookupLimit = 20;

// The readings that `readingsAt` gives for each completed syllable, without suffix letters.
template <typename ReadingsAt>
std::vector<Readings> cleanedPositions(const TypedInput& input, ReadingsAt readingsAt) {
    std::vector<Readings> positions;
    for (std::size_t i = 0; i < input.syllables.size(); ++i) {
        positions.push_back(withoutSuffixLetters(readingsAt(input, i)));
    }
    return positions;
}

std::string_view initialOf(std::string_view syllable) {
    return firstShuangpinToken(syllable);
}

// Among fuzzy twins, the one with the initial that was typed.
std::string typedPinyin(const TypedInput& input, std::span<const Readings> positions) {
    std::string pinyin;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto typed =
            std::ranges::find(positions[i], initialOf(input.syllables[i]), initialOf);
        pinyin += typed == positions[i].end() ? positions[i].front() : *typed;
        if (const int tone = toneAt(input.tones, i)) pinyin += std::to_string(tone);
    }
    return pinyin;
}

// A word created with a trailing erhua r is stored with it, though the r is no syllable.
user_dict::Matches entriesOfKey(const user_dict& created, const std::string& key) {
    user_dict::Matches entries = created.lookup(key, kLookupLimit);
    std::ranges::copy(created.lookup(key + 'r', kLookupLimit), std::back_inserter(entries));
    return entries;
}

std::string storedPinyin(const user_dict& created, std::span<const std::string> keys,
                         std::string_view word, bool toneTyped) {
    std::string pinyin;
    for (const std::string& key : keys) {
        if (key.empty()) continue;
        for (const UserDictEntry* entry : entriesOfKey(created, key)) {
            if (entry->word != word) continue;
            const bool fitsTyping = (firstTone(entry->pinyin) > 0) == toneTyped;
            if (fitsTyping || pinyin.empty()) pinyin = entry->pinyin;
            if (fitsTyping) break;
        }
    }
    return pinyin;
}

}  // namespace

std::vector<std::string> pinyinKeysForChars(const InputState& state) {
    if (!state.modes.isShuangpin()) return {state.parse.variantKey};
    const auto decoded = [](const TypedInput& input, std::size_t position) {
        return decodedReadings(input.syllables[position]);
    };
    return joinReadings(cleanedPositions(state.input, decoded), kMaxRemovalKeys);
}

std::string pinyinForUserCreatedWord(const InputState& state, std::string_view word) {
    const user_dict& created = state.dicts.userCreated;
    if (!state.modes.isShuangpin()) {
        const std::string& key = state.parse.variantKey;
        const std::string stored =
            storedPinyin(created, {&key, 1}, word, state.parse.parsedHasTone);
        return stored.empty() ? key : stored;
    }
    const std::vector<Readings> positions = cleanedPositions(state.input, tonedReadings);
    const std::string stored = storedPinyin(created, joinReadings(positions, kMaxLookupKeys), word,
                                            anyTone(state.input.tones));
    return stored.empty() ? typedPinyin(state.input, positions) : stored;
}

}  // namespace zavu
