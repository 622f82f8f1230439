#pragma once

#include <cstdint>

#include "engine/input_state.h"

namespace zavu {

// Keeps the two learning dictionaries from growing stale and from growing without end.
class LearningUpkeep {
public:
    // Times are tick counts in milliseconds, which wrap around.
    explicit LearningUpkeep(std::uint32_t now) : m_lastKeyTick(now) {}

    // For every key; it costs a few comparisons unless something is due.
    void onKey(Dictionaries& dicts, std::uint32_t now);

    // How many of the oldest user-created words could go; 0 when no clean-up is suggested.
    int cleanupFlag() const { return m_cleanupFlag; }
    // Removes that many of the user-created words, the longest unused first.
    void performCleanup(Dictionaries& dicts, int count);

private:
    void suggestCleanup(const Dictionaries& dicts);
    void cleanAutomatically(Dictionaries& dicts);
    void cleanupDone(const Dictionaries& dicts);

    std::uint32_t m_lastKeyTick;
    int m_cleanupFlag = 0;
    std::size_t m_cleanupThreshold = 0;  // No suggestion below this many learned words.
};

// Takes a candidate of the current input out of the learning dictionaries.
void forgetCandidate(InputState& state, const MatchResult& candidate);

}  // namespace zavu
