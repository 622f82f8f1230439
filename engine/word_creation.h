#pragma once

#include <string>

#include "engine/input_state.h"

// A candidate that covers only the first syllables is committed at once, and the rest of the input
// is offered again. When the pieces have used it up, they are stored together as a new word.
namespace zavu {

// The candidate would begin a created word, or add to the one under way.
bool isWordPiece(const InputState& state, const MatchResult& candidate);
// Learns the piece and returns its text. Afterwards the input is the rest with its candidates, or
// it has been reset.
std::string takeWordPiece(InputState& state, const MatchResult& piece);
// Leaves the rest as a new input, without learning the piece or finishing a word under way.
void passWordPiece(InputState& state, const MatchResult& piece);

// In the pinyin display mode a Quanpin input without tones shows the tones of its first syllable
// alone. Choosing one leaves the keys typed after that syllable as the input, for the next choice.
bool leavesPinyinRest(const InputState& state, const MatchResult& candidate);
std::string takeFirstSyllable(InputState& state, const MatchResult& candidate);

}  // namespace zavu
