#pragma once

#include "engine/candidate_display.h"
#include "engine/pinyin_keys.h"
#include "tests/fuzz/fuzz_target.h"
#include "tools/bench/keystroke.h"

namespace zavu {

inline constexpr char kBackspace = '\b';

// Reads every candidate after every key, so that the sanitizers see an index out of range.
inline void typeAndRead(InputState& state, std::string_view keys) {
    startOver(state);
    for (const char key : keys) {
        if (key == kBackspace) {
            deleteLastKey(state);
            if (state.input.m_pinyinBuf.empty()) startOver(state);
            updateCandidates(state);
        } else if (state.input.composing || isAsciiLower(key)) {
            typeKey(state, key);
        }
        for (int i = 0; i < std::ssize(state.list.cands); ++i) candidateDisplayText(state, i);
    }
}

}  // namespace zavu
