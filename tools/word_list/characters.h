#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/word_list/usage.h"

namespace zavu {

struct CharacterReading {
    Syllable syllable;
    double probability = 0;  // Of the character standing alone, so read.
    std::vector<std::string> tags;
    std::string suffixLetters;
};

struct Character {
    std::vector<CharacterReading> readings;  // The most usual first; never empty.
    std::string strokes;                     // Empty when the source lacks them.
};

using Characters = std::map<std::string, Character, std::less<>>;

Characters collectCharacters(const Sources& sources, const Tables& tables, const Usage& usage,
                             Omissions& omissions);

}  // namespace zavu
