#pragma once

#include <vector>

#include "lexicon/dict_entry.h"
#include "tools/word_list/vocabulary.h"

namespace zavu {

// The records of lanwxingy.dic. Where the engine finds frequencies equal it takes the earlier
// record, so the characters and the words each stand in the order of their probability.
std::vector<DictEntry> makeRecords(const Characters& characters, const std::vector<Word>& words,
                                   const Tables& tables, Omissions& omissions);

}  // namespace zavu
