#pragma once

#include <string>
#include <vector>

#include "tools/word_list/characters.h"

namespace zavu {

// A word or phrase of two or more characters, under one of its readings.
struct Word {
    std::string text;
    Reading reading;
    double probability = 0;
    std::string tag;
    bool attested = false;
    bool madeByRule = false;  // Only a pattern gave it.
};

// The most probable first.
std::vector<Word> collectWords(const Sources& sources, const Tables& tables, const Usage& usage,
                               const Characters& characters, Omissions& omissions);

}  // namespace zavu
