#pragma once

#include "engine/pipeline.h"

// The stages that bring the user's own dictionaries into the working list, in the order they run.
namespace zavu {

// Raises the score of every candidate that the user has chosen before. Both input modes.
void boostLearnedWords(Pipeline& run);
// Shuangpin: marks or adds the words that the user has put together for this input.
void injectUserCreatedWords(Pipeline& run);

}  // namespace zavu
