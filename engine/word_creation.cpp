#include "engine/word_creation.h"

#include <algorithm>

#include "engine/candidate_display.h"
#include "engine/chosen_words.h"
#include "engine/input_reset.h"
#include "engine/pinyin_keys.h"
#include "engine/shuangpin/word_creation_search.h"
#include "engine/toned_pinyin.h"
#include "engine/update_candidates.h"
#include "lexicon/pinyin_parser.h"
#include "lexicon/shuangpin_decoder.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

// A pending key counts as a syllable unless it may be a suffix letter.
int typedSyllableCount(const TypedInput& input) {
    const bool pending = !input.curSyllable.empty() && !input.trailingSuffix();
    return static_cast<int>(input.syllables.size()) + (pending ? 1 : 0);
}

bool beginsShuangpinWord(const InputState& state, const MatchResult& candidate) {
    const int total = typedSyllableCount(state.input);
    if (candidate.isUserCreated) {
        const auto characters = static_cast<int>(utf8Length(candidate.own().userWord));
        return characters >= 1 && characters < total;
    }
    if (candidate.composed || total < 2) return false;
    const DictEntry& entry = state.dicts.mainDict.entryAt(candidate.entry);
    return entry.numSyllables() < total && !entry.isLongerThan(total);
}

bool beginsQuanpinWord(const InputState& state, const MatchResult& candidate) {
    if (candidate.isUserCreated || candidate.composed) return false;
    const int syllables = state.dicts.mainDict.entryAt(candidate.entry).numSyllables();
    return syllables >= 1 && syllables < std::ssize(state.parse.parsedSyllables);
}

// Cuts the Quanpin input into the keys of each syllable, with its tone key and separator. Letters
// that are no syllable yet come last.
std::vector<std::string> keysBySyllable(const std::string& keys, const QuanpinParse& parse) {
    const std::string letters = lowerAscii(keys);
    const std::vector<std::string>& syllables = parse.parsedSyllables;
    std::vector<std::string> cut;
    std::size_t start = 0;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        start = std::min(letters.find(syllables[i], start), keys.size());
        const std::size_t toneKeys = toneAt(parse.parsedTones, i) > 0 ? 1 : 0;
        const std::size_t end = std::min(
            letters.find_first_not_of(kSyllableSeparators, start + syllables[i].size() + toneKeys),
            keys.size());
        cut.push_back(keys.substr(start, end - start));
        // On its own the rest would be cut longest first, which the whole input may not have been.
        const bool runsOn = leadingSyllable(letters.substr(start)).size() > cut.back().size();
        if (runsOn) cut.back() += '\'';
        start = end;
    }
    if (start < keys.size()) cut.push_back(keys.substr(start));
    return cut;
}

// The syllables still to come are those of the input as it stands now.
void recutQuanpinRest(InputState& state) {
    std::vector<std::string>& keys = state.creation.createSyllables;
    keys.resize(static_cast<std::size_t>(state.creation.createdSyllables));
    std::ranges::move(keysBySyllable(state.input.m_pinyinBuf, state.parse),
                      std::back_inserter(keys));
}

std::string quanpinRest(const WordCreation& creation) {
    const std::span<const std::string> keys = creation.createSyllables;
    return join(keys.subspan(std::min<std::size_t>(creation.createdSyllables, keys.size())));
}

std::string piecePinyin(const InputState& state, const ComposeSegment& word) {
    if (word.entry < 0) return word.pinyin;
    return entryDisplayPinyin(state.dicts, state.dicts.mainDict.entryAt(word.entry));
}

void addWord(InputState& state, const ComposeSegment& word) {
    state.creation.createdText += word.text;
    state.creation.createdSyllables += word.syllables;
    state.creation.createdPinyin += piecePinyin(state, word);
    learnWord(state.dicts, word);
}

void finishWord(InputState& state, std::size_t typedSyllables) {
    const WordCreation& word = state.creation;
    if (typedSyllables <= kMaxCreatedSyllables) {
        state.dicts.userCreated.learn(word.createdPinyin, word.createdText, kUserWordBaseFrequency);
    }
    resetComposition(state);
}

void forgetCandidates(CandidateList& list) {
    list = {.vpanelForcedOff = list.vpanelForcedOff};
}

// The letters left over may be the end of the word just chosen: its erhua r, or more of a last
// syllable that was typed in part, as xion is of xiong.
bool endsWithRest(const InputState& state, const ComposeSegment& word, const std::string& rest) {
    if (rest == "r" && word.text.ends_with("儿")) return true;
    if (word.entry < 0 || word.syllables == 0) return false;
    const WordCreation& creation = state.creation;
    const std::string_view code = state.dicts.mainDict.entryAt(word.entry).lastSyllableCode();
    return toStandardSpelling(stripToneAndSuffix(code, /*dropMarker=*/false))
        .starts_with(creation.createSyllables[creation.createdSyllables - 1] + rest);
}

void offerQuanpinRest(InputState& state, std::string rest) {
    state.input.m_pinyinBuf = std::move(rest);
    forgetCandidates(state.list);
    updateCandidates(state);
}

void continueInQuanpin(InputState& state, const ComposeSegment& lastWord) {
    std::string rest = quanpinRest(state.creation);
    if (rest.empty() || endsWithRest(state, lastWord, rest)) {
        return finishWord(state, state.creation.createSyllables.size());
    }
    offerQuanpinRest(state, std::move(rest));
}

// Asked once every completed syllable is used up.
bool absorbsPendingKey(const InputState& state, const MatchResult& piece) {
    if (piece.isUserCreated) return true;
    if (state.creation.createdSyllables > std::ssize(state.input.syllables)) return true;
    if (piece.composed) return false;

    const std::string& pending = state.input.curSyllable;
    const std::string last = toneless(state.dicts.mainDict.entryAt(piece.entry).lastSyllableCode());
    const auto isLast = [&](const std::string& reading) { return tonelessEquals(reading, last); };
    return std::ranges::any_of(decodeShuangpin(pending), isLast) ||
           (pending.size() == 1 && isOneOf(lowerAscii(pending.front()), "oear"));
}

void finishShuangpinWord(InputState& state) {
    std::string& pinyin = state.creation.createdPinyin;
    if (std::ranges::count_if(pinyin, endsSyllable) < std::ssize(state.input.syllables)) {
        std::string toned = rebuildTonedPinyin(state, state.creation.createdText);
        if (!toned.empty()) pinyin = std::move(toned);
    }
    finishWord(state, state.input.syllables.size());
}

std::string shuangpinRest(const TypedInput& input, std::size_t committed) {
    std::string rest = restOfShuangpinInput(input, committed);
    // With no syllable left to narrow, a pending key is no suffix letter after all.
    return rest.empty() ? input.curSyllable : rest;
}

void offerShuangpinRest(InputState& state, WordCreationVariant variant) {
    const auto committed = static_cast<std::size_t>(state.creation.createdSyllables);
    state.input.m_pinyinBuf = shuangpinRest(state.input, committed);
    forgetCandidates(state.list);
    wordCreationSearch(state, variant, committed);
}

bool usesUpShuangpinInput(const InputState& state, const MatchResult& piece) {
    const bool usedUp = state.creation.createdSyllables >= std::ssize(state.input.syllables);
    return usedUp && (state.input.curSyllable.empty() || absorbsPendingKey(state, piece));
}

void continueInShuangpin(InputState& state, const MatchResult& piece) {
    if (usesUpShuangpinInput(state, piece)) {
        finishShuangpinWord(state);
    } else {
        offerShuangpinRest(state, WordCreationVariant::Continue);
    }
}

template <typename T>
void eraseFirst(std::vector<T>& items, std::size_t count) {
    items.erase(items.begin(),
                items.begin() + static_cast<std::ptrdiff_t>(std::min(count, items.size())));
}

// The syllables after those taken become an input of their own.
void keepShuangpinRest(InputState& state) {
    TypedInput& input = state.input;
    const auto taken = static_cast<std::size_t>(state.creation.createdSyllables);
    input.m_pinyinBuf = shuangpinRest(input, taken);
    eraseFirst(input.syllables, taken);
    eraseFirst(input.tones, taken);
    eraseFirst(input.suffixLetters, taken);
    state.creation = {};
    forgetCandidates(state.list);
    updateCandidates(state);
}

void keepQuanpinRest(InputState& state, const ComposeSegment& lastWord) {
    std::string rest = quanpinRest(state.creation);
    if (rest.empty() || endsWithRest(state, lastWord, rest)) return resetComposition(state);
    state.creation = {};
    offerQuanpinRest(state, std::move(rest));
}

// Each piece counts the syllables of the pieces before it among those of the input now.
void beginOrFollowPieces(InputState& state) {
    if (!state.creation.wordCreating) state.creation = {.wordCreating = true};
    // The user may have gone on typing, or erased something, since the last piece.
    if (!state.modes.isShuangpin() && state.input.m_pinyinBuf != quanpinRest(state.creation)) {
        recutQuanpinRest(state);
    }
}

// Without a tone the pinyin candidates are the first syllable alone.
std::string pinyinAfterFirstSyllable(const InputState& state) {
    const QuanpinParse& parse = state.parse;
    if (!state.modes.isPinyinDisplayMode() || state.modes.isShuangpin() ||
        parse.parsedSyllables.empty() || anyTone(parse.parsedTones)) {
        return {};
    }
    const std::vector<std::string> keys = keysBySyllable(state.input.m_pinyinBuf, parse);
    return join(std::span(keys).subspan(1));
}

}  // namespace

bool isWordPiece(const InputState& state, const MatchResult& candidate) {
    if (candidate.isSpecial() || state.modes.isPinyinDisplayMode()) return false;
    if (state.creation.wordCreating) {
        return candidate.isUserCreated || !candidate.composed || candidate.rightEntry >= 0;
    }
    return state.modes.isShuangpin() ? beginsShuangpinWord(state, candidate)
                                     : beginsQuanpinWord(state, candidate);
}

std::string takeWordPiece(InputState& state, const MatchResult& piece) {
    const bool first = !state.creation.wordCreating;
    beginOrFollowPieces(state);

    std::string text = chosenText(state.dicts.mainDict, piece);
    const std::vector<ComposeSegment> words = wordsOfCandidate(state.dicts.mainDict, piece);
    for (const ComposeSegment& word : words) addWord(state, word);

    if (!state.modes.isShuangpin()) {
        continueInQuanpin(state, words.empty() ? ComposeSegment{} : words.back());
    } else if (first) {
        offerShuangpinRest(state, piece.isUserCreated ? WordCreationVariant::UserCreated
                                                      : WordCreationVariant::Start);
    } else {
        continueInShuangpin(state, piece);
    }
    return text;
}

void passWordPiece(InputState& state, const MatchResult& piece) {
    beginOrFollowPieces(state);
    const std::vector<ComposeSegment> words = wordsOfCandidate(state.dicts.mainDict, piece);
    for (const ComposeSegment& word : words) state.creation.createdSyllables += word.syllables;

    if (!state.modes.isShuangpin()) {
        keepQuanpinRest(state, words.empty() ? ComposeSegment{} : words.back());
    } else if (usesUpShuangpinInput(state, piece)) {
        resetComposition(state);
    } else {
        keepShuangpinRest(state);
    }
}

bool leavesPinyinRest(const InputState& state, const MatchResult& candidate) {
    return candidate.isUserCreated && !pinyinAfterFirstSyllable(state).empty();
}

std::string takeFirstSyllable(InputState& state, const MatchResult& candidate) {
    // The rest is still part of the input that the user asked to see as pinyin.
    const bool pinyinMode = state.modes.pinyinMode;
    offerQuanpinRest(state, pinyinAfterFirstSyllable(state));
    state.modes.pinyinMode = pinyinMode;
    return candidate.own().userWord;
}

}  // namespace zavu
