#pragma once

#include <vector>

#include "tools/word_list/vocabulary.h"
#include "userdata/aux_entry.h"

namespace zavu {

// Characters by their strokes.
AuxEntryTable makeStrokeList(const Characters& characters);
// Chinese words by an English one.
AuxEntryTable makeEnglishList(const Sources& sources, const Usage& usage,
                              const Characters& characters);
// A word's synonyms by its pinyin.
AuxEntryTable makeSynonymList(const Sources& sources, const std::vector<Word>& words);

}  // namespace zavu
