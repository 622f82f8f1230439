#pragma once

#include <cstdint>
#include <string_view>

// From probabilities to the two numbers of a record.
//
// Composition adds up base scores, so a base score is the logarithm of the probability, shifted to
// cancel what the composer adds for a word's length: the best sum is then the likeliest sentence.
// The frequency orders the abbreviation lists and is what a word gains by being chosen. It is kept
// nearly level, because the composer prefers the path with the most frequent word to the better
// sum.
namespace zavu {

std::uint32_t wordFrequency(double probability);
std::uint32_t characterFrequency(double probability);

double wordScore(double probability, std::string_view text, int syllables);
// For the records by which a character enters a sentence.
double composingScore(double probability, std::string_view text);
// For the records by which it is listed under its toneless syllable.
double listingScore(double probability);

// How far a score stays below that of the best homophone: never so far that choosing the word
// would not lift it to the first place.
double learnableGap(double gap);

float weightPercentFor(double baseScore, std::uint32_t frequency);

}  // namespace zavu
