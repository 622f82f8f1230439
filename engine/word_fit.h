#pragma once

#include <span>
#include <string_view>

#include "lexicon/dict_entry.h"

// Whether a word can be what was typed. Each test goes only as far as both the word and the input.
namespace zavu {

// How many user-created words a search looks at, the most frequent first.
inline constexpr std::size_t kMaxUserWordsSearched = 10000;

// Each syllable of the entry is one of the readings at its position.
bool beginsWithReadings(const DictEntry& entry, std::span<const Readings> positions);
// Each typed tone is that of the entry's syllable; a syllable without a tone agrees with none.
bool agreesWithTones(const DictEntry& entry, std::span<const int> tones);
// Likewise for stored pinyin, whose tone digits are taken in order.
bool pinyinAgreesWithTones(std::string_view pinyin, std::span<const int> tones);

}  // namespace zavu
