#pragma once

#include <array>
#include <span>
#include <vector>

#include "lexicon/main_dict.h"

// The words that a long input can be composed of.
namespace zavu {

struct ComposeWord {
    EntryIndex entry = kNoEntry;
    float score = -1;
    std::uint32_t frequency = 0;

    bool found() const { return entry >= 0; }
};

// Beside the best word, a run of syllables keeps the best of each class that a link may reward.
enum class WordSlot {
    Best,
    Numeral,
    Noun,
    Verb,
    ComplementMarker,  // 得
    Preposition,
    AdverbMarker,  // 地
    AspectMarker,  // 着
    ModalParticle,
    Pronoun,
    Conjunction,
};
inline constexpr std::size_t kWordSlots = static_cast<std::size_t>(WordSlot::Conjunction) + 1;

// The words for one run of syllables.
struct ComposePath {
    std::array<ComposeWord, kWordSlots> slots;
    ComposeWord complement;      // Stands in after 得 for a word that cannot follow it.
    ComposeWord countedNoun;     // Likewise for a character after a numeral.
    bool hasNcOrR2Word = false;  // A title or a given name is spelled like this.

    ComposeWord& operator[](WordSlot slot) { return slots[static_cast<std::size_t>(slot)]; }
    const ComposeWord& operator[](WordSlot slot) const {
        return slots[static_cast<std::size_t>(slot)];
    }
};

class SpanTable {
public:
    static constexpr std::size_t kMaxSpan = DictEntry::kMaxSyllables;

    // The words that spell one of `twinInitials` (zh for a typed z) at its position count for less.
    SpanTable(const MainDict& dict, std::span<const Readings> positions, std::span<const int> tones,
              std::span<const std::string_view> twinInitials = {});

    // The positions from `begin` up to `end`. A run that no word can cover has empty slots.
    const ComposePath& at(std::size_t begin, std::size_t end) const;

private:
    void preferSurnameBeforeName(std::size_t position);

    const MainDict& m_dict;
    std::vector<std::vector<ComposePath>> m_rows;  // By first position, then by length.
};

bool isModalParticle(std::string_view text);

}  // namespace zavu
