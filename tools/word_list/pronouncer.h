#pragma once

#include <string_view>
#include <vector>

#include "tools/word_list/characters.h"

namespace zavu {

// Finds the readings of a word or phrase whose characters are all known.
class Pronouncer {
public:
    Pronouncer(const Sources& sources, const Tables& tables, const Usage& usage,
               const Characters& characters)
        : m_sources(sources), m_tables(tables), m_usage(usage), m_characters(characters) {}

    // The most usual first; never empty.
    std::vector<WeightedReading> readingsOf(std::string_view text) const;
    // The text cut into dictionary words and characters.
    std::vector<std::string_view> likeliestWords(std::string_view text) const;

private:
    std::vector<WeightedReading> ofCharacter(std::string_view text) const;
    std::vector<WeightedReading> fromDictionaries(std::string_view text) const;

    const Sources& m_sources;
    const Tables& m_tables;
    const Usage& m_usage;
    const Characters& m_characters;
};

// Each reading on the left followed by each on the right, but for the unlikely ones.
std::vector<WeightedReading> joinedReadings(const std::vector<WeightedReading>& left,
                                            const std::vector<WeightedReading>& right);

}  // namespace zavu
