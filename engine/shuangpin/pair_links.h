#pragma once

#include <span>
#include <string_view>

#include "engine/shuangpin/pair_words.h"

// Which parts of speech go together in a pair of words.
namespace zavu::shuangpin {

// The classes to try, in this order, for the word after `left`.
std::span<const std::string_view> classesAfter(const PairPart& left);
// A word for a place or a time, as follows a preposition.
bool isPlaceOrTime(const PairPart& word);
// A surname with a title or a given name, or the two characters of a given name.
bool isName(const PairPart& left, const PairPart& right);
// The sum of the bonuses that the pair earns.
float linkBonus(const PairPart& left, const PairPart& right);

}  // namespace zavu::shuangpin
