#include "engine/bottom/panel_rows.h"

#include <algorithm>

#include "engine/text_set.h"

namespace zavu {

void PanelRows::add(std::string_view text, std::string pinyin) {
    if (full() || !m_listed.insert(text)) return;
    texts.emplace_back(text);
    pinyins.push_back(std::move(pinyin));
}

void FrequentWords::add(Word word) {
    m_words.push_back(word);
    if (m_words.size() == 3 * PanelRows::kMaxRows) keepBest();
}

void FrequentWords::keepBest() {
    std::ranges::sort(m_words, [](const Word& a, const Word& b) { return a.precedes(b); });
    TextSet seen(PanelRows::kMaxRows);
    std::size_t kept = 0;
    for (const Word word : m_words) {
        if (kept == PanelRows::kMaxRows) break;
        if (seen.insert(m_dict.entryAt(word.entry).wordText())) m_words[kept++] = word;
    }
    m_words.resize(kept);
    if (kept == PanelRows::kMaxRows) m_lastRow = m_words.back();
}

void FrequentWords::addTo(PanelRows& rows, std::size_t maxRows) {
    keepBest();
    for (const Word& word : m_words) {
        const DictEntry& entry = m_dict.entryAt(word.entry);
        if (rows.texts.size() < maxRows) rows.add(entry.wordText(), entry.joinedCodes());
    }
}

std::vector<std::string> prefixesInIndex(const KeyIndex& index,
                                         std::span<const Readings> positions) {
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
