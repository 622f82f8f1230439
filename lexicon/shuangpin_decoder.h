#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexicon/key_index.h"
#include "lexicon/syllable_code.h"

namespace zavu {

constexpr bool isRetroflex(std::string_view keys) {
    return keys == "zh" || keys == "ch" || keys == "sh";
}

// The readings of typed keys, normally the two of one syllable, in decomposed spelling and lower
// case. Keys that decode to nothing come back as themselves, so only empty keys give no reading.
Readings decodeShuangpin(std::string_view keys);
// The keys one by one, a typed-out zh, ch or sh counting as one.
std::vector<std::string_view> tokenizeShuangpin(std::string_view keys);
// The first of them, found without the others.
std::string_view firstShuangpinToken(std::string_view keys);

// The two keys are a syllable without initial, such as ag for ang or uo.
bool isShuangpinSyllableCode(char first, char second);
bool isZeroInitialB(char first, char second);
bool isZeroInitialC(char first, char second);

// A pair typed with the scheme's own zh, ch, sh or zero-initial keys, rewritten for the decoder.
std::string expandSchemeBPair(std::string_view code);
std::string expandSchemeCPair(std::string_view code);

// Some reading of the keys is in the dictionary with a tone.
bool hasTonedSyllable(const KeyIndex& index, std::string_view keys);

}  // namespace zavu
