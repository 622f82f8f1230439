#pragma once

#include <span>

#include "engine/match_result.h"

namespace zavu {

struct PhraseScores {
    float threeWordBonus = 0;
    float pairBase = 0;  // 0 stands for the default.
};

struct Phrases {
    MatchList candidates;           // Highest score first.
    bool hasPrefixedName = false;   // One is a pair such as 老王 or 小明.
    bool hasSurnamePhrase = false;  // One begins with 姓 or 我姓.
};

// Forms of address that no word list could hold whole: 老王, 王老师, 老王头, 我姓王. Only an input
// of two or three syllables has any.
Phrases phraseComposer(const MainDict& dict, std::span<const Readings> positions,
                       std::span<const int> tones, PhraseScores scores);

}  // namespace zavu
