#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input_state.h"

namespace zavu::shuangpin {

// One half of a pair: a dictionary word or a user-created one. The views point into either.
struct PairPart {
    EntryIndex entry = kNoEntry;
    int syllables = 0;
    float frequency = 0;
    std::string_view text;
    std::string_view tag;
    std::string_view userPinyin;

    bool isUserCreated() const { return entry < 0; }
};

// The most frequent words of one key that carry the tones typed from `offset` on. A syllable has
// hundreds of entries and every pairing asks a dozen questions, so they are read only once.
class KeyWords {
public:
    static constexpr int kAnyLength = 0;

    KeyWords(const InputState& state, std::string_view key, std::size_t offset, int syllables);

    // All are null when there is no such word. `best` prefers a character's plain record in a tie.
    const PairPart* best(int syllables = kAnyLength) const;
    const PairPart* bestOfClass(std::string_view tag, int syllables = kAnyLength) const;
    // Of the first of the classes that has a word.
    const PairPart* bestOfFirstClass(std::span<const std::string_view> tags,
                                     int syllables = kAnyLength) const;
    // With as many characters as the key has syllables.
    const PairPart* userCreated() const { return m_userCreated ? &*m_userCreated : nullptr; }

private:
    struct Leader {
        PairPart word;
        bool isPlain = false;
        int foundAt = 0;
    };

    void consider(const DictEntry& entry, EntryIndex index, bool isPlain);
    template <typename Rank>
    const PairPart* highest(int syllables, std::optional<std::string_view> tag, Rank rank) const;

    std::vector<Leader> m_leaders;  // One per tag, length and plainness.
    int m_considered = 0;
    std::optional<PairPart> m_userCreated;
};

}  // namespace zavu::shuangpin
