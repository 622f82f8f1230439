#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/word_list/reading.h"
#include "tools/word_list/source_file.h"

// The files of resources/words/sources.tsv, read and no more.
namespace zavu {

struct UnihanCharacter {
    std::vector<Syllable> standardReadings;
    std::vector<Syllable> customaryReadings;  // The first is the most usual one.
    std::vector<std::pair<Syllable, double>> readingCounts;
};

struct DictionarySense {
    Reading reading;
    std::vector<std::string> glosses;
    bool properName = false;
};

// The share of all running words that each text takes.
using Probabilities = TextMap<double>;

struct Sources {
    // The 8,105 characters of the general standard table.
    std::map<std::string, UnihanCharacter> characters;
    TextMap<std::string> strokes;  // In the letters of kStrokeLetters.

    TextMap<std::vector<DictionarySense>> senses;
    TextMap<Reading> standardWords;  // The words of a desk dictionary.
    TextMap<Reading> otherReadings;
    std::vector<std::pair<std::string, std::string>> synonyms;

    Probabilities written;
    TextMap<std::string> writtenTags;
    Probabilities spread;  // By the number of documents that hold a word.
    Probabilities spoken;
    // The most frequent runs of characters on the web, whether words or not; the commonest first.
    std::vector<std::vector<std::string>> webRankings;
};

Sources readSources(const Path& folder);

}  // namespace zavu
