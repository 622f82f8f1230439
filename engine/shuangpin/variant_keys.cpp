/*
 * Settles the suffix letter at the end of the input and builds the keys to look up in the
 * dictionary. readSuffixLetter() has to run before variantKeys(), which reads the lastSylSuffix
 * and erhuaOmitted values it stores. The keys grow syllable by syllable as a product of the
 * possible readings, trimmed on the way, and the pending keys are attached at the end.
 */
#include <algorithm>

#include "engine/key_rules.h"
#include "engine/shuangpin/readings.h"
#include "engine/shuangpin/stages.h"
#include "engine/shuangpin/suffix_letters.h"

namespace zavu::shuangpin {
namespace {

constexpr std::size_t kLongInput = 6;
constexpr std::size_t kMaxKeysOfLongInput = 32;
// The search finds at most a pair of words.
constexpr std::size_t kMaxSearchedSyllables = 2 * DictEntry::kMaxSyllables;

using Keys = std::vector<std::string>;

Readings syllableReadings(const Pipeline& run, std::size_t position) {
    const TypedInput& input = run.state.input;
    Readings readings;
    if (const ErhuaKey* erhua = findErhuaKey(input.syllables[position])) {
        readings = withFuzzyTwin(erhua->reading);
    } else {
        readings = searchReadings(run.keyIndex(), input, position);
    }
    const char suffix = middleSuffix(input, position);
    if (!suffix) return readings;
    // Forms with the suffix letter go first because trimming in keysOfCompletedSyllables() keeps
    // the earliest keys.
    Readings suffixedFirst = withLetter(readings, suffix);
    appendReadings(suffixedFirst, readings);
    return suffixedFirst;
}

// A product that grows too large gives up the keys that begin no word before any other. When none
// begins a word, the rest of the input cannot help and is left off.
Keys keysOfCompletedSyllables(const Pipeline& run) {
    const std::size_t count = run.state.input.syllables.size();
    const std::size_t limit = count >= kLongInput ? kMaxKeysOfLongInput : kMaxKeys;
    // The empty string is the seed of the product; an empty list would stay empty.
    Keys keys = {""};
    for (std::size_t i = 0; i < count; ++i) {
        // No cap is set here, since the cut below should look at which keys begin a word. With a
        // limit of 32, 20 keys times 2 readings make 40, and the first 32 that begin a word
        // remain.
        keys = extendKeys(keys, syllableReadings(run, i), SIZE_MAX);
        if (keys.size() <= limit) continue;
        Keys promising;
        for (const std::string& key : keys) {
            if (!run.keyIndex().keysWithPrefix(key).empty()) promising.push_back(key);
            if (promising.size() == limit) break;
        }
        if (promising.empty()) {
            keys.resize(limit);
            break;
        }
        keys = std::move(promising);
    }
    return keys;
}

Keys withPendingKeys(const Pipeline& run, Keys stems) {
    const TypedInput& input = run.state.input;
    // Needs pending keys; variantKeys() calls this only when there are some.
    const char firstKey = input.curSyllable.front();
    if (run.lastSylSuffix == 'r' && !input.erhuaOmitted && firstKey != 'r') {
        appendReadings(stems, withLetter(stems, 'r'));
    }
    const std::string_view initial = pendingRetroflex(input);
    const Readings pending =
        initial.empty() ? decodedReadings(input.curSyllable) : Readings{std::string(initial)};

    Keys keys = extendKeys(stems, pending, SIZE_MAX);
    const bool mayBeSuffix = firstKey == run.lastSylSuffix || isOneOf(firstKey, "jkf");
    // The pending key may itself be the suffix, so the stems without it are searched too, after
    // the longer keys.
    if (run.lastSylSuffix && mayBeSuffix) appendReadings(keys, stems);
    return keys;
}

}  // namespace

void readSuffixLetter(Pipeline& run) {
    TypedInput& input = run.state.input;
    input.erhuaOmitted = std::ranges::any_of(
        input.syllables, [](const std::string& keys) { return findErhuaKey(keys) != nullptr; });
    const char taken = takePendingKeyAsSuffix(input);
    // True when the key stands for a different letter than its own.
    run.suffixFromJkf = suffixLetterOfKey(taken) != taken;
    run.lastSylSuffix = input.trailingSuffix();
    // An erhua syllable implies r only when no other suffix was typed and nothing is pending.
    if (input.erhuaOmitted && !run.lastSylSuffix && input.curSyllable.empty()) {
        run.lastSylSuffix = 'r';
    }
}

std::vector<std::string> variantKeys(const Pipeline& run) {
    const TypedInput& input = run.state.input;
    // Returning no keys makes searchVariants() do nothing.
    if (input.syllables.size() > kMaxSearchedSyllables) return {};
    Keys keys = keysOfCompletedSyllables(run);
    return input.curSyllable.empty() ? keys : withPendingKeys(run, std::move(keys));
}

}  // namespace zavu::shuangpin
