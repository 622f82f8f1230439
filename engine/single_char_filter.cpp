#include "engine/single_char_filter.h"

#include "base/log.h"
#include "engine/orderings.h"
#include "engine/text_set.h"
#include "lexicon/shuangpin_decoder.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

bool spells(std::string_view code, std::string_view spelling) {
    std::string letters = toneless(code);
    if (letters.size() > spelling.size() && isOneOf(letters.back(), "oealrhspdz")) {
        letters.pop_back();
    }
    return letters == spelling;
}

// With `exactly`, the character's own syllable must be the one searched for.
MatchList singleCharacters(Dictionaries& dicts, const Readings& readings, bool exactly) {
    const MainDict& dict = dicts.mainDict;
    MatchList characters;
    TextSet taken;
    for (const std::string& reading : readings) {
        const std::string spelling = toneless(reading);
        if (spelling.empty()) continue;
        for (MatchResult& found : searchByKey(dicts.searchContext, spelling, {.maxSyllables = 1})) {
            if (!found.hasEntry() || found.composed) continue;
            const DictEntry& entry = dict.entryAt(found.entry);
            if (entry.numSyllables() != 1) continue;
            if (exactly && !spells(entry.syllableCode(0), spelling)) continue;
            if (taken.insert(entry.wordText())) characters.push_back(std::move(found));
        }
    }
    stableSortByKey(characters, [&](const MatchResult& character) {
        return -std::int64_t{dict.entryAt(character.entry).frequency()};
    });
    return characters;
}

MatchList charactersOfFirstSyllable(InputState& state) {
    const bool shuangpin = state.modes.isShuangpin();
    const auto& syllables = shuangpin ? state.input.syllables : state.parse.parsedSyllables;
    const int first = shuangpin ? state.creation.createdSyllables : 0;
    if (first >= std::ssize(syllables)) return {};

    const std::string syllable =
        shuangpin ? syllables[first] : toDecomposedSpelling(syllables[first]);
    const Readings readings = shuangpin ? decodeShuangpin(syllable) : Readings{syllable};
    MatchList characters = singleCharacters(state.dicts, readings, /*exactly=*/!shuangpin);
    debugLog("handleControlKey: %s backslash → %zu single-char (syl='%s')", shuangpin ? "SP" : "QP",
             characters.size(), syllable.c_str());
    return characters;
}

void dropLongerWords(const MainDict& dict, MatchList& cands) {
    const std::size_t removed = std::erase_if(cands, [&](const MatchResult& candidate) {
        return candidate.hasEntry() && dict.entryAt(candidate.entry).numSyllables() != 1;
    });
    debugLog("handleControlKey: backslash → %zu single-char (%zu removed)", cands.size(), removed);
}

}  // namespace

void keepSingleCharacters(InputState& state) {
    CandidateList& list = state.list;
    if (MatchList characters = charactersOfFirstSyllable(state); !characters.empty()) {
        list.cands = std::move(characters);
        list.overflowCands.clear();
    } else {
        dropLongerWords(state.dicts.mainDict, list.cands);
        dropLongerWords(state.dicts.mainDict, list.overflowCands);
    }
    list.selection = 0;
    list.pageStart = 0;
    list.candsShown = false;
    list.singleCharFilter = true;
}

}  // namespace zavu
