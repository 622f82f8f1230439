#pragma once

#include <vector>

#include "tools/word_list/record_list.h"
#include "tools/word_list/vocabulary.h"

namespace zavu {

// One record for each word, and a second where it is to stand lower in its list than its chances
// in a sentence would put it.
void addWordRecords(RecordList& records, const std::vector<Word>& words, const Tables& tables);

}  // namespace zavu
