/*
 * Packs codes, text and rank into dictionary entries kept in the order of adding, and counts those
 * that cannot be packed.
 */
#include "tools/word_list/record_list.h"

namespace zavu {

void RecordList::add(std::vector<std::string> codes, std::string text, const Rank& rank,
                     std::string tag, std::string markers, bool madeByRule) {
    // The weight restates the score as a percentage of the frequency, which must not be 0: a score
    // of 210 at frequency 280 gives 75.
    const auto entry = DictEntry::pack({
        .syllableCodes = std::move(codes),
        .text = std::move(text),
        .frequency = rank.frequency,
        .posTag = std::move(tag),
        .markers = std::move(markers),
        .weightPercent = static_cast<float>(100 * rank.score / rank.frequency),
        .madeByRule = madeByRule,
    });
    if (entry) {
        m_entries.push_back(*entry);
    } else {
        ++m_omissions["words too long for a record"];
    }
}

}  // namespace zavu
