#include "engine/shuangpin/pair_words.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/word_fit.h"

namespace zavu::shuangpin {
namespace {

constexpr std::size_t kUserWordLookupLimit = 20;

bool isPlainRecord(const DictEntry& entry, bool toneTyped) {
    const std::string_view markers = entry.markers();
    if (toneTyped) return markers.size() == 1 && isToneDigit(markers.front());
    return markers.empty() || markers.front() == '0';
}

std::optional<PairPart> findUserCreatedPart(const user_dict& created, std::string_view key,
                                            int characters) {
    for (const UserDictEntry* word : created.lookup(key, kUserWordLookupLimit)) {
        if (std::cmp_not_equal(utf8Length(word->word), characters)) continue;
        return PairPart{.syllables = characters,
                        .frequency = static_cast<float>(word->frequency),
                        .text = word->word,
                        .userPinyin = word->pinyin};
    }
    return std::nullopt;
}

}  // namespace

KeyWords::KeyWords(const InputState& state, std::string_view key, std::size_t offset, int syllables)
    : m_userCreated(findUserCreatedPart(state.dicts.userCreated, key, syllables)) {
    const MainDict& dict = state.dicts.mainDict;
    const bool toneTyped = anyTone(state.input.tones);
    for (const auto entries : dict.keyIndex().findWithEachTone(key)) {
        for (const EntryIndex index : entries) {
            const DictEntry& entry = dict.entryAt(index);
            if (toneTyped && !carriesTypedTones(entry, state.input.tones, offset)) continue;
            consider(entry, index, isPlainRecord(entry, toneTyped));
        }
    }
}

void KeyWords::consider(const DictEntry& entry, EntryIndex index, bool isPlain) {
    const PairPart word = {.entry = index,
                           .syllables = entry.numSyllables(),
                           .frequency = static_cast<float>(entry.frequency()),
                           .tag = entry.posTag()};
    auto rival = std::ranges::find_if(m_leaders, [&](const Leader& leader) {
        return leader.isPlain == isPlain && leader.word.syllables == word.syllables &&
               leader.word.tag == word.tag;
    });
    if (rival == m_leaders.end()) {
        rival = m_leaders.emplace(rival);
    } else if (word.frequency <= rival->word.frequency) {
        return;
    }
    *rival = {word, isPlain, m_considered++};
    rival->word.text = entry.wordText();
}

template <typename Rank>
const PairPart* KeyWords::highest(int syllables, std::optional<std::string_view> tag,
                                  Rank rank) const {
    const Leader* best = nullptr;
    for (const Leader& leader : m_leaders) {
        if (syllables != kAnyLength && leader.word.syllables != syllables) continue;
        if (tag && leader.word.tag != *tag) continue;
        if (!best || rank(leader) > rank(*best)) best = &leader;
    }
    return best ? &best->word : nullptr;
}

const PairPart* KeyWords::best(int syllables) const {
    return highest(syllables, std::nullopt, [](const Leader& leader) {
        return std::tuple(leader.word.frequency, leader.isPlain, -leader.foundAt);
    });
}

const PairPart* KeyWords::bestOfClass(std::string_view tag, int syllables) const {
    return highest(syllables, tag, [](const Leader& leader) {
        return std::tuple(leader.word.frequency, -leader.foundAt);
    });
}

const PairPart* KeyWords::bestOfFirstClass(std::span<const std::string_view> tags,
                                           int syllables) const {
    for (const std::string_view tag : tags) {
        if (const PairPart* word = bestOfClass(tag, syllables)) return word;
    }
    return nullptr;
}

}  // namespace zavu::shuangpin
