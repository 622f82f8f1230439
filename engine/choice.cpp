#include "engine/choice.h"

#include <algorithm>

#include "base/log.h"
#include "engine/candidate_display.h"
#include "engine/chosen_words.h"
#include "engine/input_reset.h"
#include "engine/key_rules.h"
#include "engine/learning_keys.h"
#include "engine/list_modes.h"
#include "engine/toned_pinyin.h"
#include "engine/word_creation.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

constexpr std::string_view kBatchSeparator = "，";

std::optional<int> dateFormatAt(const CandidateList& list, std::size_t special) {
    if (special >= list.specialKinds.size()) return std::nullopt;
    const int kind = list.specialKinds[special];
    return kind >= 0 && kind < std::ssize(g_config.freq) ? std::optional(kind) : std::nullopt;
}

// With tones only where the user typed them, as far as the words have entries.
std::string numberedPinyin(const InputState& state, const MatchResult& candidate) {
    const MainDict& dict = state.dicts.mainDict;
    const bool pairWithOwnPart = candidate.composed && candidate.own().segments.empty() &&
                                 (candidate.entry < 0 || candidate.rightEntry < 0);
    if (pairWithOwnPart) return leftPinyin(dict, candidate) + rightPinyin(dict, candidate);

    std::vector<std::string> parts;
    std::size_t position = 0;
    for (const ComposeSegment& word : wordsOfCandidate(dict, candidate)) {
        parts.push_back(word.entry < 0
                            ? word.pinyin
                            : entryPinyinForLearn(state, dict.entryAt(word.entry), position));
        position += static_cast<std::size_t>(word.syllables);
    }
    return join(parts, " ");
}

// Pinyin without a single tone tells the reader nothing that the word does not, so the word goes
// alone, and so it does when no tone was typed. A dictionary word has tones only where they were
// typed; a learned one has those it was stored with.
std::string annotationOf(const InputState& state, std::string_view numberedPinyin) {
    const bool toned = toneTyped(state) && firstTone(numberedPinyin) > 0;
    return toned ? toToneMarkedPinyin(numberedPinyin) : std::string();
}

// Only a last syllable without a tone can still carry the suffix letter that it was typed with.
std::string_view withoutTypedSuffix(std::string_view pinyin) {
    const std::size_t size = pinyin.size();
    if (size >= 2 && !endsSyllable(pinyin[size - 2]) && isOneOf(pinyin.back(), "ljkfhspdz")) {
        pinyin.remove_suffix(1);
    }
    return pinyin;
}

Choice chooseSpecial(const CandidateList& list, std::size_t special) {
    return {.text = list.specialTexts[special], .dateFormat = dateFormatAt(list, special)};
}

Choice chooseUserCreated(InputState& state, const std::string& word) {
    if (state.modes.isPinyinDisplayMode()) return {word};

    const std::string pinyin = pinyinForUserCreatedWord(state, word);
    if (std::ranges::count_if(pinyin, endsSyllable) <= kMaxCreatedSyllables) {
        state.dicts.userCreated.learn(pinyin, word, kUserWordBaseFrequency);
        state.dicts.userDict.learn(pinyin, word, kUserWordBaseFrequency);
    }
    return {word, annotationOf(state, pinyin)};
}

Choice chooseWords(InputState& state, const MatchResult& candidate, int index) {
    const MainDict& dict = state.dicts.mainDict;
    for (const ComposeSegment& word : wordsOfCandidate(dict, candidate)) {
        learnWord(state.dicts, word);
    }
    if (state.modes.isPinyinDisplayMode()) {
        return {withoutChars(candidateDisplayText(state, index), " ")};
    }
    return {chosenText(dict, candidate), annotationOf(state, numberedPinyin(state, candidate))};
}

Choice endInput(InputState& state, Choice choice) {
    resetComposition(state);
    return choice;
}

// At most one blank line at a time, and no line break at the end.
std::string tidyLineBreaks(std::string_view phrase) {
    std::string text;
    for (const char c : phrase) {
        if (c != '\n' || !text.ends_with("\n\n")) text += c;
    }
    while (text.ends_with('\n')) text.pop_back();
    return text;
}

std::string lookupRowText(const ListModes& lookup, std::size_t row) {
    return lookup.auxMode ? lookup.rows[row].text : tidyLineBreaks(lookup.user1Texts[row]);
}

template <typename TextAt>
std::string joinRange(int first, int count, std::ptrdiff_t total, TextAt textAt) {
    std::vector<std::string> texts;
    for (int i = first; i < first + count && i < total; ++i) texts.push_back(textAt(i));
    return join(texts, kBatchSeparator);
}

}  // namespace

bool isChoosable(const InputState& state, int index) {
    if (index < 0 || index >= std::ssize(state.list.cands) || state.lookup.active()) return false;
    const MatchResult& candidate = state.list.cands[index];
    return !candidate.isSpecial() || candidate.specialIndex() < state.list.specialTexts.size();
}

Choice chooseCandidate(InputState& state, int index) {
    const MatchResult candidate = state.list.cands[index];
    if (isWordPiece(state, candidate)) return {takeWordPiece(state, candidate)};
    if (leavesPinyinRest(state, candidate)) return {takeFirstSyllable(state, candidate)};
    if (candidate.isSpecial()) {
        return endInput(state, chooseSpecial(state.list, candidate.specialIndex()));
    }
    return endInput(state, candidate.isUserCreated
                               ? chooseUserCreated(state, candidate.own().userWord)
                               : chooseWords(state, candidate, index));
}

Choice chooseBottomRow(InputState& state, int row) {
    Choice choice{state.panel.bottomItems[row]};
    // Behind a lone V key the first date is the candidate, and the rows hold the others.
    if (isLoneVKey(state.input.m_pinyinBuf)) {
        choice.dateFormat = dateFormatAt(state.list, static_cast<std::size_t>(row) + 1);
    }

    const std::vector<std::string>& readings = state.list.bottomListPinyin;
    if (row < std::ssize(readings) && !readings[row].empty()) {
        const std::string& pinyin = readings[row];
        debugLog("handleControlKey: bottom commit → userDict '%s' py='%s'", choice.text.c_str(),
                 pinyin.c_str());
        state.dicts.userDict.learn(pinyin, choice.text, kUserWordBaseFrequency);
        choice.pinyin = annotationOf(state, pinyin);
    }
    return endInput(state, std::move(choice));
}

Choice chooseLookupRow(InputState& state, int row) {
    Choice choice{lookupRowText(state.lookup, static_cast<std::size_t>(row))};
    if (!state.lookup.auxMode) {
        state.dicts.user1Dict.recordUse(normalizeLookupCode(state.lookup.user1Code),
                                        state.lookup.user1Texts[static_cast<std::size_t>(row)]);
    }
    return endInput(state, std::move(choice));
}

void passCandidate(InputState& state, int index) {
    const MatchResult candidate = state.list.cands[index];
    if (leavesPinyinRest(state, candidate)) {
        takeFirstSyllable(state, candidate);
    } else if (isWordPiece(state, candidate)) {
        passWordPiece(state, candidate);
    } else {
        resetComposition(state);
    }
}

std::string candidateWithPinyin(const InputState& state, const MatchResult& candidate) {
    const std::string text = chosenText(state.dicts.mainDict, candidate);
    if (text.empty()) return text;
    const std::string pinyin =
        candidate.isUserCreated ? toToneMarkedPinyin(withoutTypedSuffix(candidate.own().userPinyin))
                                : toToneMarkedPinyin(numberedPinyin(state, candidate));
    return withInlinePinyin(text, pinyin.empty() ? text : pinyin);
}

std::string characterOfCandidate(const MainDict& dict, const MatchResult& candidate, WordEnd end) {
    if (!candidate.hasEntry()) return {};
    const std::string text = chosenText(dict, candidate);
    const std::vector<std::string_view> characters = utf8Characters(text);
    if (characters.empty()) return {};
    return std::string(end == WordEnd::First ? characters.front() : characters.back());
}

std::string withInlinePinyin(std::string_view text, std::string_view pinyin) {
    return std::string(text) + '(' + withoutChars(pinyin, " ") + ')';
}

std::string withReading(const AnnotatedText& row) {
    if (row.annotation.empty()) return row.text;
    const bool standsAlone = row.annotation.find_first_of(")=") != std::string::npos;
    return standsAlone ? row.text + ' ' + row.annotation : row.text + " （" + row.annotation + "）";
}

std::string joinShownTexts(const InputState& state, int firstLookupRow) {
    constexpr int kRows = BottomPanel::kVisibleRows;
    if (state.lookup.active()) {
        return joinRange(firstLookupRow, kRows, std::ssize(state.lookup.rows),
                         [&](std::size_t row) { return lookupRowText(state.lookup, row); });
    }
    const CandidateList& list = state.list;
    if (!list.cands.empty()) {
        return joinRange(list.pageStart, list.pageSize, std::ssize(list.cands),
                         [&](int index) { return candidateDisplayText(state, index); });
    }
    const BottomPanel& panel = state.panel;
    return joinRange(panel.bottomScroll, kRows, std::ssize(panel.bottomItems),
                     [&](std::size_t row) { return panel.bottomItems[row]; });
}

}  // namespace zavu
