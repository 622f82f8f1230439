#pragma once

#include <span>
#include <string>
#include <vector>

#include "lexicon/dict_entry.h"
#include "tools/word_list/scoring.h"
#include "tools/word_list/source_file.h"

namespace zavu {

// The records of lanwxingy.dic. Where the engine finds frequencies equal it takes the earlier
// record, so the likeliest are to be added first.
class RecordList {
public:
    explicit RecordList(Omissions& omissions) : m_omissions(omissions) {}

    void add(std::vector<std::string> codes, std::string text, const Rank& rank, std::string tag,
             std::string markers, bool madeByRule = false);
    std::span<const DictEntry> entries() const { return m_entries; }

private:
    Omissions& m_omissions;
    std::vector<DictEntry> m_entries;
};

}  // namespace zavu
