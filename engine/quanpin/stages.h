#pragma once

#include "engine/pipeline.h"
#include "lexicon/pinyin_parser.h"

// The stages of the Quanpin road, in the order they run.
namespace zavu {

// Also leaves in `state.parse` what the later stages, the display and the selection need.
ParsedInput parseQuanpin(InputState& state);

// The dictionary words that the input spells, however it is cut, with its tones and suffix letter.
void searchQuanpinWords(Pipeline& run, const ParsedInput& parsed);

// Marks or adds the words that the user has put together. True when one had to be added.
bool injectCreatedWords(Pipeline& run);
// The same by the letters as typed, when the parser made nothing of them.
void injectCreatedWordsByRawInput(Pipeline& run);
void addWordsWithoutLastSyllable(Pipeline& run, const ParsedInput& parsed);

// One candidate of several words, unless a single word covers the input.
void composeWholeInput(Pipeline& run, const ParsedInput& parsed, bool userWordsInjected);
// While the last syllable is being typed: 我们公司 for womengongs, and the first word of the whole
// syllables before it, 现在 for xianzaibangongshim.
void composeUnfinishedInput(Pipeline& run, const ParsedInput& parsed, bool userWordsInjected);
void addNamePhrases(Pipeline& run, const ParsedInput& parsed);

// For an input that ends in bare initials: zhongg, zgr.
void addAbbreviatedWords(Pipeline& run);
// What word creation starts from.
void addFirstSyllableCharacters(Pipeline& run, const ParsedInput& parsed);

}  // namespace zavu
