#pragma once

#include "tools/word_list/characters.h"
#include "tools/word_list/record_list.h"
#include "tools/word_list/vocabulary.h"

namespace zavu {

// For each reading of a character: a plain record (hao, class 0) that lists it when no tone is
// typed, a toned one (hao3, class 3) that also takes it into sentences, one for each suffix letter
// (hao3a) and one for each class of name. The commonest characters also get one under their
// initial.
void addCharacterRecords(RecordList& records, const Characters& characters,
                         const std::vector<Word>& words, const Tables& tables);

}  // namespace zavu
