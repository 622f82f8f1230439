/*
 * Fills a list with dictionary words, most frequent first and without repeats, and narrows joined
 * readings to those that begin some key. FrequentWords gathers candidates in batches; PanelRows
 * then drops texts already listed.
 */
#include "engine/bottom/panel_rows.h"

#include <algorithm>

#include "engine/text_set.h"

namespace zavu {

void PanelRows::add(std::string_view text, std::string pinyin) {
    if (full() || !m_listed.insert(text)) return;
    texts.emplace_back(text);
    pinyins.push_back(std::move(pinyin));
}

WordShape::WordShape(std::size_t syllables, std::span<const Readings> positions)
    : m_syllables(syllables), m_measured(std::min(positions.size(), m_lengths.size())) {
    for (std::size_t i = 0; i < m_measured; ++i) {
        for (const std::string& reading : positions[i]) {
            m_lengths[i] |= IndexKey::lengthBit(reading.size());
        }
    }
}

void FrequentWords::add(Word word) {
    m_words.push_back(word);
    // Sorting at 150 words leaves at most 50, so 100 or more are added between sorts.
    if (m_words.size() == 3 * PanelRows::kMaxRows) keepBest();
}

void FrequentWords::keepBest() {
    std::ranges::sort(m_words, [](const Word& a, const Word& b) { return a.precedes(b); });
    TextSet seen(PanelRows::kMaxRows);
    std::size_t kept = 0;
    for (const Word word : m_words) {
        if (kept == PanelRows::kMaxRows) break;
        // Among equal texts the most frequent comes first and stays.
        if (seen.insert(m_dict.entryAt(word.entry).wordText())) m_words[kept++] = word;
    }
    m_words.resize(kept);
    // With fewer distinct texts, a rarer word could still get in.
    if (kept == PanelRows::kMaxRows) m_lastRow = m_words.back();
}

// `maxRows` counts the rows already there.
void FrequentWords::addTo(PanelRows& rows, std::size_t maxRows) {
    keepBest();
    for (const Word& word : m_words) {
        const DictEntry& entry = m_dict.entryAt(word.entry);
        if (rows.texts.size() < maxRows) rows.add(entry.wordText(), entry.joinedCodes());
    }
}

std::vector<std::string> prefixesInIndex(const KeyIndex& index,
                                         std::span<const Readings> positions) {
    // The empty prefix is the seed; without positions it is the result.
    std::vector<std::string> prefixes{""};
    for (const Readings& readings : positions) {
        prefixes = extendKeys(prefixes, readings, index.sortedKeys().size());
        std::erase_if(prefixes, [&index](const std::string& prefix) {
            return index.keysWithPrefix(prefix).empty();
        });
    }
    return prefixes;
}

}  // namespace zavu
