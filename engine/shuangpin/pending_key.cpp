#include <algorithm>

#include "engine/date_time.h"
#include "engine/key_rules.h"
#include "engine/result_filters.h"
#include "engine/shuangpin/readings.h"
#include "engine/shuangpin/stages.h"
#include "engine/v_key.h"
#include "lexicon/shuangpin_decoder.h"

namespace zavu::shuangpin {
namespace {

constexpr char kNeutralToneClass = '5';

// The row shows the likeliest format, and the bottom panel the others, unless `all` are wanted.
void addDateAndTime(Pipeline& run, bool all) {
    CandidateList& list = run.state.list;
    dateTimeCandidates(list);
    const int count = all ? static_cast<int>(list.specialTexts.size()) : 1;
    for (int i = 0; i < count; ++i) run.results.push_back(specialCandidate(i));
}

// The characters of the initial and of its fuzzy twin.
MatchList charactersOfRetroflex(const Pipeline& run, std::string_view initial, bool prefix) {
    MatchList characters;
    for (const std::string& key : withFuzzyTwin(initial)) {
        appendResults(characters, run.search(key, {.prefix = prefix, .maxSyllables = 1}));
    }
    return characters;
}

// A character's records for suffix letters and for the neutral tone only repeat its plain one.
bool isRepeatedRecord(const MatchResult&, const DictEntry& entry) {
    const auto isSuffixLetter = [](char marker) { return marker != 'r' && isMarkerLetter(marker); };
    return std::ranges::any_of(entry.markers().substr(0, 2), isSuffixLetter) ||
           (entry.classDigit() == kNeutralToneClass && firstTone(entry.syllableCode(0)) > 0);
}

MatchList charactersOfKey(const Pipeline& run, const std::string& key) {
    const std::string_view initial = pendingRetroflex(run.state.input);
    MatchList characters = initial.empty() ? run.search(key, {.raw = false, .maxSyllables = 1})
                                           : charactersOfRetroflex(run, initial, /*prefix=*/true);
    appendResults(characters, run.search(retroflexTwin(key), {.maxSyllables = 1}));
    // A word list need not file characters under a bare consonant.
    if (characters.empty()) {
        characters = run.search(initialStringOfKey(key.front(), /*shuangpin=*/false),
                                {.prefix = true, .maxSyllables = 1});
        // The syllable u is no closer to the key w than uo is.
        for (MatchResult& character : characters) character.exact = false;
    }
    removeWordsIf(run.dict(), characters, isRepeatedRecord);
    return characters;
}

MatchList charactersOfTypedRetroflex(const Pipeline& run, std::string_view initial) {
    MatchList characters = charactersOfRetroflex(run, initial, /*prefix=*/false);
    if (!characters.empty()) return characters;
    characters = charactersOfRetroflex(run, initial, /*prefix=*/true);
    removeWordsIf(run.dict(), characters, isRepeatedRecord);
    return characters;
}

}  // namespace

void searchPendingKey(Pipeline& run) {
    const TypedInput& input = run.state.input;
    const std::string& keys = input.curSyllable;
    const bool listsAllFormats = keys == "v" && !schemeUsesV();
    if (startsWithVKey(input.m_pinyinBuf)) {
        if (addVKeyResults(run)) return;
        if (!listsAllFormats) addDateAndTime(run, false);
    }
    if (listsAllFormats) {
        addDateAndTime(run, true);
        return;
    }
    MatchList characters;
    if (keys.size() == 1) characters = charactersOfKey(run, keys);
    if (isRetroflex(keys)) characters = charactersOfTypedRetroflex(run, keys);
    if (!characters.empty()) run.results = std::move(characters);
}

}  // namespace zavu::shuangpin
