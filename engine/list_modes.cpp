#include "engine/list_modes.h"

#include <algorithm>
#include <optional>

#include "engine/key_rules.h"
#include "lexicon/pinyin_parser.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

using AuxResults = std::vector<AuxEntry>;

constexpr std::size_t kMaxResults = 50;
constexpr std::size_t kMaxAlternativeKeys = 16;
constexpr std::size_t kShortestCodeForFlaggedEntries = 3;
// The header of an auxiliary list is one row of the candidate window.
constexpr std::size_t kMaxAuxHeaderLength = 63;

void addNewTexts(AuxResults& results, const AuxResults& more) {
    for (const AuxEntry& entry : more) {
        if (std::ranges::find(results, entry.chars, &AuxEntry::chars) == results.end()) {
            results.push_back(entry);
        }
    }
}

void keepMostFrequent(AuxResults& results) {
    sortAuxEntriesByFrequency(results);
    results.resize(std::min(results.size(), kMaxResults));
}

// Stroke codes are always typed in part; a recognition key asks for any other code whole.
bool matchesWholeCodes(const AuxDict& dict, std::string_view code) {
    return !dict.hasDigitKinds() || !isStrokeCode(code);
}

// The code in the decomposed spelling that dictionaries keyed by pinyin use.
std::string auxSearchCode(std::string_view code) {
    std::string joined = parsePinyinInput(code, {.medial = true}).joinedDecomposed;
    const bool lostV = code.starts_with('v') && !joined.starts_with('v');
    return joined.empty() || lostV || isStrokeCode(code) ? std::string(code) : joined;
}

// Nothing unless both the dictionary's codes and the typed one carry tones.
std::optional<AuxResults> auxMatchBySyllables(const AuxDict& dict, std::string_view code) {
    if (!dict.hasToneCodes() || isStrokeCode(code)) return std::nullopt;
    const ParsedInput parsed = parsePinyinInput(code, {.tone = true, .medial = true});
    if (!anyTone(parsed.syllableTones)) return std::nullopt;

    AuxResults results =
        dict.matchSyllables(parsed.decomposedSyllables, parsed.syllableTones, kMaxResults);
    if (parsed.joinedTyped != parsed.joinedDecomposed) {
        addNewTexts(results,
                    dict.matchSyllables(parsed.typedSyllables, parsed.syllableTones, kMaxResults));
    }
    return results;
}

// The code respelled syllable by syllable, with fuzzy initials and without tones.
std::vector<std::string> alternativeKeys(std::string_view code) {
    std::vector<Readings> positions;
    while (!code.empty()) {
        const std::string_view syllable = leadingSyllable(code);
        if (syllable.empty()) {
            positions.push_back({std::string{initialOfKey(code.front(), false)}});
            code.remove_prefix(1);
            continue;
        }
        positions.push_back(readingsWithFuzzyTwin(syllable));
        code.remove_prefix(syllable.size());
        // A tone letter that begins a syllable, as the w of haowan does, is no tone.
        while (!code.empty() && (toneFromKey(code[0]) != 0 || isToneDigit(code[0])) &&
               leadingSyllable(code).empty()) {
            code.remove_prefix(1);
        }
    }
    return joinReadings(positions, kMaxAlternativeKeys);
}

AuxResults searchCodeAndKeys(const AuxDict& dict, std::string_view code,
                             std::span<const std::string> keys, bool exact) {
    AuxResults results = dict.search(code, kMaxResults, exact);
    for (const std::string& key : keys) {
        if (!key.empty() && key != code) addNewTexts(results, dict.search(key, kMaxResults, exact));
    }
    return results;
}

AuxResults searchWholeCode(const AuxDict& dict, std::string_view code) {
    const std::string respelled = auxSearchCode(code);
    return searchCodeAndKeys(dict, code, {&respelled, 1}, matchesWholeCodes(dict, code));
}

bool holdsSyllable(std::string_view code) {
    for (; !code.empty(); code.remove_prefix(1)) {
        if (!leadingSyllable(code).empty()) return true;
    }
    return false;
}

AuxResults findAuxResults(const AuxDict& dict, std::string_view code, bool byRecognitionKey) {
    std::optional<AuxResults> results = auxMatchBySyllables(dict, code);
    if (!results) {
        std::vector<std::string> keys = alternativeKeys(code);
        if (std::string respelled = auxSearchCode(code); !contains(keys, respelled)) {
            keys.push_back(std::move(respelled));
        }
        results =
            searchCodeAndKeys(dict, code, keys, byRecognitionKey && matchesWholeCodes(dict, code));
    }
    if (code.size() < kShortestCodeForFlaggedEntries && !holdsSyllable(code)) {
        std::erase_if(*results,
                      [](const AuxEntry& entry) { return entry.kind == AuxEntry::kKindF; });
    }
    keepMostFrequent(*results);
    return *results;
}

void publishRows(InputState& state, std::string header) {
    CandidateList& list = state.list;
    list.cands = {specialCandidate(0)};
    list.specialTexts = {std::move(header)};
    list.specialKinds.clear();
    for (const AnnotatedText& row : state.lookup.rows) list.specialTexts.push_back(row.text);
    state.panel.setBottomPairs(state.lookup.rows);
    state.panel.setBottomMode(BottomPanelMode::BottomPairs);
}

}  // namespace

std::string normalizeLookupCode(std::string_view keys) {
    std::string code = lowerAscii(keys);
    std::erase_if(code,
                  [](char c) { return !isAsciiLower(c) && !isAsciiDigit(c) && !isOneOf(c, "-/"); });
    return code;
}

bool recognitionHasResults(const AuxDict& dict, std::string_view code) {
    const std::optional<AuxResults> toned = auxMatchBySyllables(dict, code);
    return !(toned ? *toned : searchWholeCode(dict, code)).empty();
}

std::string speedCommitText(const Dictionaries& dicts, RecognitionTarget target,
                            std::string_view code) {
    if (code.empty()) return "";
    if (target == RecognitionTarget::CustomPhrases) {
        const auto phrases = dicts.user1Dict.search(code, 1);
        return phrases.empty() ? "" : phrases.front()->text;
    }
    const int slot = slotOfTarget(target);
    if (slot == kNoSlot) return "";
    AuxResults results = searchWholeCode(dicts.recogDicts[static_cast<std::size_t>(slot)], code);
    keepMostFrequent(results);
    return results.empty() ? "" : std::string(results.front().chars);
}

void listAuxResults(InputState& state) {
    ListModes& lookup = state.lookup;
    const bool behindVKey = lookup.auxIndex == kNoSlot;
    const std::string shownCode = behindVKey ? "v" + lookup.auxCode : lookup.auxCode;
    lookup.title = shownCode;
    if (!behindVKey && lookup.user1TriggerKey) lookup.title += lookup.user1TriggerKey;
    lookup.rows.clear();
    if (lookup.auxCode.empty()) {
        state.list.cands.clear();
        state.panel.setBottomMode(BottomPanelMode::BottomNone);
        return;
    }

    const auto slot = static_cast<std::size_t>(lookup.auxIndex);
    const AuxDict& dict =
        slot < state.dicts.recogDicts.size() ? state.dicts.recogDicts[slot] : state.dicts.auxDict;
    for (const AuxEntry& entry :
         findAuxResults(dict, lowerAscii(lookup.auxCode), lookup.user1TriggerKey != 0)) {
        lookup.rows.push_back({std::string(entry.chars), std::string(entry.reading)});
    }
    std::string header = formatText("%s (%zu)", shownCode.c_str(), lookup.rows.size());
    header.resize(std::min(header.size(), kMaxAuxHeaderLength));
    publishRows(state, std::move(header));
}

void listCustomPhrases(InputState& state) {
    ListModes& lookup = state.lookup;
    lookup.title = lookup.user1Code + (lookup.user1TriggerKey ? lookup.user1TriggerKey : '/');
    lookup.rows.clear();
    lookup.user1Texts.clear();
    for (const User1Entry* phrase :
         state.dicts.user1Dict.search(normalizeLookupCode(lookup.user1Code), kMaxResults)) {
        lookup.rows.push_back({phrase->preview, ""});
        lookup.user1Texts.push_back(phrase->text);
    }

    const std::string count = lookup.rows.empty() ? "无匹配" : std::to_string(lookup.rows.size());
    publishRows(state, formatText("%s/ (%s)", lookup.user1Code.c_str(), count.c_str()));
    if (lookup.rows.empty()) state.panel.setBottomMode(BottomPanelMode::BottomNone);
}

}  // namespace zavu
