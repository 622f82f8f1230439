// Letters, digits and punctuation.

#include <algorithm>

#include "engine/choice.h"
#include "engine/key_rules.h"
#include "engine/pinyin_keys.h"
#include "service/candidate_view.h"
#include "service/commit.h"
#include "service/keys/stages.h"

namespace zavu {
namespace {

// A code that begins with v is no expression when it is meant for a recognition dictionary.
bool inVMode(const InputState& state) {
    // The stroke lookup also sets auxMode, but with kNoSlot, so its code still counts as V mode
    // here.
    const bool inRecognitionDict = state.lookup.auxMode && state.lookup.auxIndex != kNoSlot;
    return startsWithVKey(state.input.m_pinyinBuf) && !inRecognitionDict;
}

// Before the first digit the main keyboard's / looks the input up and its Shift+8 picks a date.
char operatorOf(const InputState& state, const Key& key) {
    // After "v12" the slash is a division sign; after a bare "v" it gives no sign and stays free
    // for the lookup. In an active lookup digits do not count as a number.
    const bool afterNumber =
        !state.lookup.active() && std::ranges::any_of(state.input.m_pinyinBuf, isAsciiDigit);
    switch (key.vk) {
        case VK_OEM_PERIOD:
        // The keypad signs have no second meaning, so they need no digit before them.
        case VK_DECIMAL:
            return '.';
        case VK_OEM_PLUS:
        case VK_ADD:
            return '+';
        case VK_OEM_MINUS:
        case VK_SUBTRACT:
            return '-';
        case VK_MULTIPLY:
            return '*';
        case VK_DIVIDE:
            return '/';
        case VK_OEM_2:
            return afterNumber ? '/' : '\0';
        case '8':
            return afterNumber && key.shift ? '*' : '\0';
        default:
            return '\0';
    }
}

KeyResult extendExpression(ZAVUTip& tip, char character) {
    tip.state.input.m_pinyinBuf += character;
    updateAndShowCandidates(tip);
    return KeyResult::Eat;
}

// Digits belong to the expression, so its results are picked with these.
bool picksResultByLetter(const InputState& state, const Key& key) {
    // The size check leaves the letter after a lone v to be typed, since that letter may begin a
    // stroke lookup.
    return key.vk >= 'A' && key.vk <= 'H' && inVMode(state) && state.input.m_pinyinBuf.size() > 1 &&
           state.list.candsShown && !state.modes.isPinyinDisplayMode();
}

KeyResult typePinyinKey(ZAVUTip& tip, const Key& key) {
    InputState& state = tip.state;
    // The ruby text is no longer the last thing entered, so punctuationKey must not attach a mark
    // to it.
    tip.annotation.afterRubyOutput = false;
    // The list is about to change, so a minus separates syllables again until the new list is
    // paged.
    state.list.paged = false;
    // Shift+V on an empty input opens V mode instead of being taken as a shifted letter. This has
    // to be worked out before the handlers below change the input.
    const bool startsVMode = key.vk == 'V' && schemeUsesV() && !state.input.composing;
    if (key.shift && key.isLetter() && !startsVMode) {
        handleShiftedLetter(state, key.character());
    } else {
        handlePinyinKey(state, key.character(), key.shift);
    }
    updateAndShowCandidates(tip);
    return KeyResult::Eat;
}

}  // namespace

KeyResult vModeOperator(ZAVUTip& tip, const Key& key) {
    const char sign = operatorOf(tip.state, key);
    // The null character stands for no operator, so such a key goes on even in V mode.
    return sign && inVMode(tip.state) ? extendExpression(tip, sign) : KeyResult::Next;
}

KeyResult syllableSeparator(ZAVUTip& tip, const Key& key) {
    // With nothing being typed there is no syllable to close, and the character is left to the
    // punctuation.
    if (!tip.state.input.composing || !isOneOf(key.character(), kSyllableSeparators))
        return KeyResult::Next;
    appendSeparator(tip.state, key.character());
    updateAndShowCandidates(tip);
    return KeyResult::Eat;
}

// The application types the mark itself, so the letters typed before it go first.
KeyResult westernPunctuationKey(ZAVUTip& tip, const Key& key) {
    const InputState& state = tip.state;
    if (!state.input.composing || !Punctuator::isMark(state, key.character(), key.shift)) {
        return KeyResult::Next;
    }
    // While annotation is on, the letters typed so far are dropped and an empty text takes their
    // place.
    const bool keepsLetters = state.modes.zhuyin == AnnotationMode::Off;
    commitInstead(tip, keepsLetters ? state.input.m_pinyinBuf : std::string());
    return KeyResult::Pass;
}

KeyResult punctuationKey(ZAVUTip& tip, const Key& key) {
    const InputState& state = tip.state;
    if (state.modes.englishMode || key.ctrl) return KeyResult::Next;
    if (!state.modes.chinesePunct) return westernPunctuationKey(tip, key);
    const std::string mark(tip.punctuator.markFor(state, key.character(), key.shift));
    // A key without a Chinese mark is left alone, and the input being typed stays open.
    if (mark.empty()) return KeyResult::Next;

    const AnnotationMode zhuyin = state.modes.zhuyin;
    if (state.input.composing) {
        // Letters and mark go out in one commit: "ni" and a comma give "ni，" with annotation off,
        // and only "，" with it on.
        commitInstead(tip, zhuyin == AnnotationMode::Off ? state.input.m_pinyinBuf + mark : mark);
    } else if (zhuyin == AnnotationMode::AboveCharacters && tip.annotation.afterRubyOutput) {
        tip.annotationWriter.outputRubyPunct(mark);
    } else {
        commitText(tip, mark);
    }
    return KeyResult::Eat;
}

KeyResult semicolonFinal(ZAVUTip& tip, const Key& key) {
    const bool isFinal =
        key.vk == VK_OEM_1 && !key.ctrl && semicolonContinuesSyllable(tip.state.input);
    // A semicolon that cannot continue the syllable is passed on, free to act as a recognition key
    // or a mark.
    return isFinal ? typePinyinKey(tip, key) : KeyResult::Next;
}

KeyResult letterKey(ZAVUTip& tip, const Key& key) {
    if (!key.isLetter()) return KeyResult::Next;
    if (tip.state.modes.englishMode) return KeyResult::Pass;
    if (!picksResultByLetter(tip.state, key)) return typePinyinKey(tip, key);
    // A gives index 0 and H index 7 on the current page. A letter beyond the last result picks
    // nothing and is still eaten, so it cannot slip into the expression.
    if (const auto index = candidateOnPage(tip.state.list, static_cast<int>(key.vk - 'A'))) {
        selectCandidate(tip, *index);
    }
    return KeyResult::Eat;
}

// 9 and 0, where the page has no candidate for them, take the first or the last character of the
// highlighted one.
KeyResult characterKey(ZAVUTip& tip, const Key& key) {
    const InputState& state = tip.state;
    const CandidateList& list = state.list;
    // In a lookup and in V mode, 9 and 0 are ordinary digits for digitKey, as they are when the
    // page has a candidate for them.
    if ((key.vk != '9' && key.vk != '0') || !list.candsShown || state.lookup.active() ||
        inVMode(state) || candidateOnPage(list, key.digitIndex())) {
        return KeyResult::Next;
    }
    // This must stand before the selection is used as an index into the candidates.
    if (!isChoosable(state, list.selection)) return KeyResult::Eat;
    std::string character = characterOfCandidate(state.dicts.mainDict, list.cands[list.selection],
                                                 key.vk == '9' ? WordEnd::First : WordEnd::Last);
    if (!character.empty()) commitInstead(tip, std::move(character));
    return KeyResult::Eat;
}

KeyResult digitKey(ZAVUTip& tip, const Key& key) {
    if (!key.isDigit()) return KeyResult::Next;
    const InputState& state = tip.state;
    const CandidateList& list = state.list;
    if (!state.input.composing) {
        // The digit itself is typed by the application; the punctuator is merely told of it.
        tip.punctuator.digitTyped();
        return KeyResult::Pass;
    }

    // The lookup is asked first because a stroke lookup also satisfies inVMode. The other way
    // round, its digits would be added to the code instead of picking a row.
    if (state.lookup.active()) {
        selectLookupRow(tip, key.digitIndex());
    } else if (inVMode(state)) {
        extendExpression(tip, key.character());
    } else if (const auto index = candidateOnPage(list, key.digitIndex())) {
        selectCandidate(tip, *index);
    }
    // While an input is open a digit never reaches the application, even if it picked nothing.
    return KeyResult::Eat;
}

}  // namespace zavu
