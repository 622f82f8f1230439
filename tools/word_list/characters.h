#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/word_list/usage.h"

namespace zavu {

// A letter that narrows a syllable to the character, and the part of speech that it stands for.
struct Suffix {
    char letter = 0;
    std::string tag;  // Empty where the letter has another reason.
};

struct CharacterReading {
    Syllable syllable;
    double probability = 0;  // Of the character standing alone, so read.
    std::vector<std::string> tags;
    std::vector<Suffix> suffixes;
};

struct Character {
    std::vector<CharacterReading> readings;  // The most usual first; never empty.
    std::string strokes;                     // Empty when the source lacks them.
};

using Characters = std::map<std::string, Character, std::less<>>;

bool isWritable(const Characters& characters, std::string_view text);

Characters collectCharacters(const Sources& sources, const Tables& tables, const Usage& usage,
                             Omissions& omissions);

}  // namespace zavu
