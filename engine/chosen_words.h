#pragma once

#include <string>
#include <vector>

#include "engine/input_state.h"

// The words that make up a candidate, and what the learning dictionaries keep of them.
namespace zavu {

// From left to right, each with its text and syllable count whether it has an entry or not.
std::vector<ComposeSegment> wordsOfCandidate(const MainDict& dict, const MatchResult& candidate);
std::string chosenText(const MainDict& dict, const MatchResult& candidate);

// A dictionary word goes to `userDict`, any other to `userCreated`.
void learnWord(Dictionaries& dicts, const ComposeSegment& word);

// A created word of more syllables is committed but not kept.
inline constexpr int kMaxCreatedSyllables = 15;

}  // namespace zavu
