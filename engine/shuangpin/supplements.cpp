#include <algorithm>
#include <set>

#include "base/log.h"
#include "engine/key_rules.h"
#include "engine/orderings.h"
#include "engine/result_filters.h"
#include "engine/shuangpin/readings.h"
#include "engine/shuangpin/stages.h"
#include "engine/word_fit.h"
#include "lexicon/spelling.h"

namespace zavu::shuangpin {
namespace {

constexpr int kLongInput = 7;
constexpr int kPrefixesOfLongInput = 3;
constexpr std::size_t kMaxCharactersPerSyllable = 500;
constexpr int kMaxAbbreviations = 200;

MatchResult byFrequency(const MainDict& dict, EntryIndex entry, int tier, bool exact = true) {
    const auto score = static_cast<float>(dict.entryAt(entry).frequency());
    return {.entry = entry, .tier = tier, .score = score, .exact = exact};
}

// No entry is filed under two readings, so there are no repeats.
MatchList charactersOf(const Pipeline& run, const Readings& readings, int tone) {
    MatchList characters;
    for (const std::string& reading : readings) {
        appendResults(characters, run.search(reading, {.tone = tone, .maxSyllables = 1}));
    }
    removeComposed(characters);
    return characters;
}

MatchList firstCharacters(const Pipeline& run, const Composition& composition) {
    MatchList characters =
        charactersOf(run, composition.allBases.front(), toneAt(run.state.input.tones, 0));
    for (MatchResult& character : characters)
        character = byFrequency(run.dict(), character.entry, 1);
    return characters;
}

// The longer the input, the likelier it is that a word which fits it is not the one meant.
bool hasEnoughWholeWords(const Pipeline& run, int syllables) {
    const auto count = std::ranges::count_if(run.results, [&](const MatchResult& result) {
        return isPlainWord(result) && result.exact &&
               run.entryOf(result).numSyllables() == syllables;
    });
    return count >= std::clamp(syllables - 2, 1, 3);
}

void addWordsOfLength(Pipeline& run, const Composition& composition, int length) {
    const std::span positions = std::span(composition.allBases).first(length);
    for (const std::string& key : joinReadings(positions, kMaxKeys)) {
        for (const EntryIndex index : run.keyIndex().find(key)) {
            const DictEntry& entry = run.dict().entryAt(index);
            if (entry.numSyllables() == length && spells(entry, positions, entry.hasPosLetter())) {
                run.results.push_back(byFrequency(run.dict(), index, length));
            }
        }
    }
}

// Without a typed tone: the records that have neither tone nor suffix letter, if there are any.
void keepPlainRecords(const MainDict& dict, MatchList& characters) {
    removeWordsIf(dict, characters,
                  [](const MatchResult&, const DictEntry& entry) { return entry.hasPosLetter(); });
    const auto isToned = [&](const MatchResult& character) {
        return firstTone(dict.entryAt(character.entry).syllableCode(0)) > 0;
    };
    if (!std::ranges::all_of(characters, isToned)) std::erase_if(characters, isToned);
}

Readings individualReadings(std::string_view keys) {
    const ErhuaKey* erhua = keys.size() == 2 ? findErhuaKey(keys) : nullptr;
    Readings readings = erhua
                            ? Readings{std::string(erhua->reading), std::string(erhua->withoutR())}
                            : recitedReadings(keys, InitialTable::Full);
    std::ranges::sort(readings);
    return readings;
}

void setAsideSingles(Pipeline& run, const MatchList& characters, const Readings& readings) {
    for (const MatchResult& character : characters) {
        if (run.injectedSingles.size() == kMaxCharactersPerSyllable) break;
        const DictEntry& entry = run.entryOf(character);
        if (isReading(entry.syllableCode(0), readings) &&
            carriesTypedTones(entry, run.state.input.tones)) {
            run.injectedSingles.push_back(character);
        }
    }
}

void appendCharacters(Pipeline& run, MatchList characters) {
    characters.resize(std::min(characters.size(), kMaxCharactersPerSyllable));
    appendResults(run.results, std::move(characters));
}

std::string typedInitials(const TypedInput& input) {
    std::string initials;
    for (const std::string& keys : input.syllables)
        initials += decodedReadings(keys).front().front();
    return initials + initialOfKey(input.curSyllable.front(), true);
}

MatchList commonWordsWithInitials(const Pipeline& run, const std::string& initials) {
    const int length = static_cast<int>(initials.size());
    MatchList words;
    for (const EntryIndex index : run.keyIndex().find(std::string(kAbbrPrefix) + initials)) {
        const DictEntry& entry = run.dict().entryAt(index);
        if (entry.numSyllables() == length && isOneOf(entry.classDigit(), "01")) {
            words.push_back(byFrequency(run.dict(), index, length, false));
        }
    }
    sortByScore(words);
    return words;
}

}  // namespace

void addLeadingWords(Pipeline& run, const Composition& composition) {
    const int size = composition.size();
    if (!composeEnabled() || size < 2) {
        MatchList characters = firstCharacters(run, composition);
        if (toneAt(run.state.input.tones, 0) == 0) keepPlainRecords(run.dict(), characters);
        appendResults(run.results, std::move(characters));
        return;
    }
    if (hasEnoughWholeWords(run, size)) return;
    const int shortest = size >= kLongInput ? size - kPrefixesOfLongInput : 2;
    for (int length = std::min(size - 1, DictEntry::kMaxSyllables); length >= shortest; --length) {
        addWordsOfLength(run, composition, length);
    }
    appendResults(run.results, firstCharacters(run, composition));
}

void addIndividualSyllables(Pipeline& run, const Readings& firstSpellings) {
    const TypedInput& input = run.state.input;
    if (pendingCount(input) < 2) return;
    std::set<std::pair<std::string, int>> searched;
    for (std::size_t i = 0; i < input.syllables.size(); ++i) {
        const int tone = toneAt(input.tones, i);
        Readings readings = individualReadings(input.syllables[i]);
        // A later syllable's characters would only be found to be dropped, as misfits or repeats.
        std::erase_if(readings, [&](const std::string& reading) {
            return (i > 0 && !contains(firstSpellings, reading)) ||
                   !searched.emplace(reading, tone).second;
        });
        MatchList characters = charactersOf(run, readings, tone);
        if (i == 0) setAsideSingles(run, characters, readings);
        appendCharacters(run, std::move(characters));
    }
}

void addAbbreviationMix(Pipeline& run) {
    const TypedInput& input = run.state.input;
    if (!isSchemeCWithoutTones() || run.lastSylSuffix) return;
    if (input.curSyllable.size() != 1 || toneFromKey(input.curSyllable.front()) == 0) return;

    TextSet listed = entryTexts(run.dict(), run.results);
    int added = 0;
    for (const MatchResult& word : commonWordsWithInitials(run, typedInitials(input))) {
        if (!listed.insert(run.entryOf(word).wordText())) continue;
        run.results.push_back(word);
        if (++added == kMaxAbbreviations) break;
    }
    if (added > 0) abbrMixSingleSylFilter(run.dict(), run.results);
}

}  // namespace zavu::shuangpin
