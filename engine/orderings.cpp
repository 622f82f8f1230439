/*
 * Puts candidate lists in order. All but the plain score sort build one tuple per candidate and
 * leave the work to stableSortByKey, which sorts upwards; so a number is negated to put the
 * largest first, and a flag is negated to put the candidates that have it first.
 */
#include "engine/orderings.h"

#include <tuple>

namespace zavu {
namespace {

// The rank of one word class, lowest first, without and with a typed tone. Class 3 goes from 3 to
// 0 once a tone is typed, and so moves from behind classes 0, 1, 2 and 4 to the front.
struct ClassRank {
    char classDigit;
    int untoned;
    int toned;
};

constexpr ClassRank kClassRanks[] = {{'\0', 0, 3}, {'0', 0, 3}, {'1', 1, 1},
                                     {'2', 2, 2},  {'3', 3, 0}, {'4', 2, 1}};
constexpr int kOtherClassRank = 4;
// Characters are not compared with each other by class. Giving them their class against longer
// words only would not be a consistent order, and the final sort puts them last in any case.
constexpr int kCharacterRank = 5;

int classRank(char classDigit, bool hasTone) {
    const auto row = std::ranges::find(kClassRanks, classDigit, &ClassRank::classDigit);
    if (row == std::end(kClassRanks)) return kOtherClassRank;
    return hasTone ? row->toned : row->untoned;
}

bool isErhua(const DictEntry& entry) {
    return isOneOf('r', entry.markers()) || toneless(entry.lastSyllableCode()).ends_with('r');
}

}  // namespace

void sortByScore(MatchList& results) {
    std::ranges::stable_sort(results, std::greater{}, &MatchResult::score);
}

void sortByFinalOrder(const MainDict& dict, MatchList& results, char lastSylSuffix) {
    stableSortByKey(results, [&](const MatchResult& result) {
        const int syllables = result.hasEntry() ? syllableCount(dict, result) : result.tier;
        const bool erhua =
            lastSylSuffix == 'r' && result.hasEntry() && isErhua(dict.entryAt(result.entry));
        return std::tuple(-syllables, !erhua, !result.exact, result.composed, -result.score);
    });
}

void sortByFlagMultiSylOrder(const MainDict& dict, MatchList& results, bool hasTone) {
    stableSortByKey(results, [&](const MatchResult& result) {
        const DictEntry* entry = result.hasEntry() ? &dict.entryAt(result.entry) : nullptr;
        const int syllables = entry ? entry->numSyllables() : result.tier;
        // A candidate without an entry ranks as class '\0', the same as class 0, unless its tier
        // is 1.
        const int rank = syllables == 1 ? kCharacterRank
                                        : classRank(entry ? entry->classDigit() : '\0', hasTone);
        return std::tuple(!result.composed, rank, !result.exact, -syllables, -result.score);
    });
}

void sortByDualMergeOrder(const MainDict& dict, MatchList& results, char lastSylSuffix) {
    stableSortByKey(results, [&](const MatchResult& result) {
        const DictEntry& entry = dict.entryAt(result.entry);
        // The tier is compared before the number of syllables, so a short word of a higher tier
        // goes before a longer one of a lower tier.
        return std::tuple(!isOneOf(lastSylSuffix, entry.markers()), -result.tier,
                          -entry.numSyllables(), !result.exact, -result.score);
    });
}

}  // namespace zavu
