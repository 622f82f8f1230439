#pragma once

#include <optional>
#include <span>

#include "engine/match_result.h"

namespace zavu {

// The likeliest sequence of dictionary words for three or more syllables, as one composed candidate
// whose tier is their number. Nothing when no sequence covers them all. `tones` may be shorter.
// `twinInitials` are those of the fuzzy twins of the typed syllables, whose words count for less.
std::optional<MatchResult> composeMulti(const MainDict& dict, std::span<const Readings> positions,
                                        std::span<const int> tones,
                                        std::span<const std::string_view> twinInitials = {});

}  // namespace zavu
