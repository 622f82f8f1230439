#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/word_list/reading.h"
#include "tools/word_list/source_file.h"

// The hand-kept tables of resources/words/. Each file explains its columns.
namespace zavu {

inline constexpr double kPerMillion = 1e-6;

struct WeightedReading {
    Reading reading;
    double share = 1;
};

struct Pattern {
    double factor = 1;                              // The number that begins its row.
    std::vector<std::vector<std::string>> choices;  // For each part: words, or "<tag>".
};

struct Tables {
    std::map<std::string, std::vector<WeightedReading>, std::less<>> readings;
    TextMap<std::string> tagForSourceTag;
    TextMap<std::vector<std::string>> tags;
    TextMap<std::vector<std::string>> nameTags;
    TextMap<double> leastProbabilities;
    TextMap<std::string> preferredTo;
    std::vector<Pattern> collocations;
    std::vector<Pattern> patterns;
};

Tables readTables(const Path& folder);

}  // namespace zavu
