/*
 * Edits the typed input key by key. The text in m_pinyinBuf grows in both modes; in Shuangpin a
 * SyllableTypist also turns the keys into syllables, with the unfinished one in curSyllable.
 * Taking a key back shortens the text and, in Shuangpin, derives the syllables from it anew
 * instead of undoing one step. During word creation the text covers only the syllables not yet
 * committed, and the committed ones are carried over by their count.
 */
#include "engine/pinyin_keys.h"

#include <algorithm>

#include "base/log.h"
#include "engine/key_rules.h"
#include "engine/shuangpin/suffix_letters.h"
#include "engine/shuangpin/syllable_typist.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

SyllableTypist typistOf(InputState& state) {
    return {state.input, state.dicts.mainDict.keyIndex()};
}

void startInput(InputState& state) {
    state.input = {};
    state.input.composing = true;
    state.parse = {};
}

// Only the first key of an input can do this. Where the scheme uses v itself, a plain v is left to
// it and Shift is needed; elsewhere a plain v is enough.
bool startsVMode(const InputState& state, char key, bool shiftHeld) {
    return key == 'v' && !state.input.composing && !state.modes.isPinyinDisplayMode() &&
           (shiftHeld || !schemeUsesV());
}

std::string keysOfSyllable(const TypedInput& input, std::size_t position) {
    const int tone = toneAt(input.tones, position);
    return tone > 0 ? input.syllables[position] + keyForTone(tone) : input.syllables[position];
}

// Does to the syllables what the keys did when they were typed. The candidate update between two
// keys has its part in that: it is what takes a pending key for a suffix letter.
void retype(TypedInput& input, const KeyIndex& index, std::string_view keys) {
    SyllableTypist typist(input, index);
    for (const char key : keys) {
        takePendingKeyAsSuffix(input);
        if (isAsciiLower(key) || (key == ';' && semicolonContinuesSyllable(input))) {
            typist.type(key);
        } else {
            typist.close();
            // As in handleShiftedLetter, a capital ends the syllable before it and is itself the
            // first pending key of the next. Any other key that gets here only ends the syllable.
            if (isAsciiUpper(key)) input.curSyllable = lowerAscii(key);
        }
    }
}

void copySyllable(const TypedInput& from, std::size_t position, TypedInput& to) {
    to.syllables.push_back(from.syllables[position]);
    to.tones.push_back(toneAt(from.tones, position));
    to.suffixLetters.push_back(suffixAt(from, position));
}

// Word creation shows its rest as rewritten for the decoder (ang for the keys fh), which would be
// misread if typed again. Copies the syllables that `keys` still holds and returns the other keys.
std::string_view copyWholeSyllables(const TypedInput& from, std::size_t first,
                                    std::string_view keys, TypedInput& to) {
    // With the syllables ni and hao and the text niha, ni is copied, hao no longer fits, and ha is
    // returned to be retyped.
    for (std::size_t i = first; i < from.syllables.size(); ++i) {
        const std::string& syllable = from.syllables[i];
        if (!keys.starts_with(syllable)) break;
        // A lone key that has lost its tone or what followed it is pending again.
        if (syllable.size() == 1 && keys.size() == 1) break;
        const std::string withTone = keysOfSyllable(from, i);
        const bool keepsTone = keys.starts_with(withTone);
        copySyllable(from, i, to);
        to.suffixLetters.back() = 0;
        if (!keepsTone) to.tones.back() = 0;
        keys.remove_prefix(keepsTone ? withTone.size() : syllable.size());
    }
    return keys;
}

// Rebuilds the Shuangpin syllables from the text of the input, after those already committed.
void rebuildSyllables(InputState& state) {
    const TypedInput& old = state.input;
    TypedInput rest;
    rest.composing = old.composing;
    std::string_view keys = old.m_pinyinBuf;
    std::size_t committed = 0;
    if (state.creation.wordCreating) {
        // The count is capped at the number of syllables, so that the copying below stays within
        // the list. With two of three syllables committed, matching against the text starts at the
        // third.
        committed = std::min<std::size_t>(state.creation.createdSyllables, old.syllables.size());
        keys = copyWholeSyllables(old, committed, keys, rest);
    }
    retype(rest, state.dicts.mainDict.keyIndex(), keys);

    TypedInput rebuilt = rest;
    rebuilt.m_pinyinBuf = old.m_pinyinBuf;
    rebuilt.syllables.clear();
    rebuilt.tones.clear();
    rebuilt.suffixLetters.clear();
    for (std::size_t i = 0; i < committed; ++i) copySyllable(old, i, rebuilt);
    for (std::size_t i = 0; i < rest.syllables.size(); ++i) copySyllable(rest, i, rebuilt);
    // The old input may be replaced only here: `old` refers to it and `keys` is a view into its
    // buffer.
    state.input = std::move(rebuilt);
}

}  // namespace

void handlePinyinKey(InputState& state, char key, bool shiftHeld) {
    key = lowerAscii(key);
    TypedInput& input = state.input;
    const char* mode = state.modes.isShuangpin() ? "SP" : "QP";
    debugLog("handlePinyinKey: key=%c mode=%s composing=%d", key, mode, input.composing);
    debugTraceTyped("[ZAVU] Pinyin key: %c (mode=%s, composing=%d, cands=%d)\n", key, mode,
                    input.composing, state.list.candsShown);

    if (key == 'v' && schemeUsesV()) {
        debugLog("handlePinyinKey: v-taken shift=%d composing=%d pinyinMode=%d → %s", shiftHeld,
                 input.composing, state.modes.isPinyinDisplayMode(),
                 shiftHeld ? "v-mode" : "as-initial");
    }

    if (startsVMode(state, key, shiftHeld)) {
        startInput(state);
        // The key goes to neither the letters nor the typist, so it makes no syllable;
        // deleteLastKey tells V mode by that and by the key at the start of the buffer.
        input.m_pinyinBuf = vKeyForScheme();
        return;
    }
    if (!input.composing) startInput(state);
    input.m_pinyinBuf += key;
    input.letters += key;
    if (state.modes.isShuangpin()) typistOf(state).type(key);
    debugTraceTyped("[ZAVU] Buffer: %s, syllables: %zu\n", input.m_pinyinBuf.c_str(),
                    input.syllables.size());
}

void handleShiftedLetter(InputState& state, char letter) {
    if (!state.input.composing) startInput(state);
    const char lower = lowerAscii(letter);
    appendSeparator(state, static_cast<char>(lower - 'a' + 'A'));
    state.input.curSyllable += lower;
}

void appendSeparator(InputState& state, char separator) {
    closeSyllable(state);
    state.input.m_pinyinBuf += separator;
}

void closeSyllable(InputState& state) {
    if (state.modes.isShuangpin()) typistOf(state).close();
}

void deleteLastKey(InputState& state) {
    TypedInput& input = state.input;
    if (input.m_pinyinBuf.empty()) return;
    // Worked out before pop_back, which may take away the very key that this looks for.
    const bool inVMode = startsWithVKey(input.m_pinyinBuf) && input.syllables.empty();
    const char deleted = input.m_pinyinBuf.back();
    input.m_pinyinBuf.pop_back();
    if (!input.letters.empty() && input.letters.back() == lowerAscii(deleted)) {
        input.letters.pop_back();
    }

    if (state.modes.isShuangpin() && !inVMode) {
        rebuildSyllables(state);
    } else if (isAsciiUpper(deleted) && !input.curSyllable.empty()) {
        // Outside Shuangpin, handleShiftedLetter is the only edit here that adds to curSyllable,
        // so only a capital has a letter to take back.
        input.curSyllable.pop_back();
    }
    debugLog("deleteLastKey: buf=%s cur=%s syls=%zu tones=%zu", input.m_pinyinBuf.c_str(),
             input.curSyllable.c_str(), input.syllables.size(), input.tones.size());
}

// A pending r stays in the text even as a suffix letter, while any other single pending key read
// as a suffix is left out: hao with a pending r gives haor, with another suffix letter just hao.
std::string restOfShuangpinInput(const TypedInput& input, std::size_t first) {
    std::string rest;
    for (std::size_t i = first; i < input.syllables.size(); ++i) rest += keysOfSyllable(input, i);
    const char suffix = input.trailingSuffix();
    const bool pendingIsSuffix = suffix && suffix != 'r' && input.curSyllable.size() == 1;
    return pendingIsSuffix ? rest : rest + input.curSyllable;
}

}  // namespace zavu
