#pragma once

#include "engine/input_state.h"

namespace zavu {

// The working state of one update, handed from stage to stage.
struct Pipeline {
    InputState& state;
    MatchList results;

    MatchList abbrInjectResults;  // Quanpin: appended after the final sort.
    MatchList dualResults;        // Shuangpin: a trailing vowel read as one more syllable.
    MatchList injectedSingles;    // Shuangpin: put back after the tone filter.
    char lastSylSuffix = 0;       // Shuangpin: the suffix letter after the last syllable.
    bool suffixFromJkf = false;   // It was typed as j, k or f.

    const MainDict& dict() const { return state.dicts.mainDict; }
    const KeyIndex& keyIndex() const { return dict().keyIndex(); }
    const DictEntry& entryOf(const MatchResult& result) const {
        return dict().entryAt(result.entry);
    }
    MatchList search(std::string_view key, const SearchOptions& options = {}) const {
        return searchByKey(state.dicts.searchContext, key, options);
    }
};

}  // namespace zavu
