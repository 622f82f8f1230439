#include "service/commit.h"

#include <limits>

#include "annotation/key_injection.h"
#include "base/log.h"
#include "engine/candidate_pager.h"
#include "engine/choice.h"
#include "service/candidate_view.h"
#include "service/configuration.h"

namespace zavu {
namespace {

void commitWithAnnotation(ZAVUTip& tip, std::string_view word, std::string_view pinyin) {
    const AnnotationMode mode = tip.state.modes.zhuyin;
    const bool above = mode == AnnotationMode::AboveCharacters || mode == AnnotationMode::AboveWord;
    // A word without pinyin is in its place above the text as well.
    switch (word.empty() || (pinyin.empty() && !above) ? AnnotationMode::Off : mode) {
        case AnnotationMode::Off:
            return commitText(tip, word);
        case AnnotationMode::Inline:
            return commitText(tip, withInlinePinyin(word, pinyin));
        case AnnotationMode::AboveCharacters:
            return tip.annotationWriter.rubyQueue(RubyKind::AboveCharacters, word, pinyin);
        case AnnotationMode::AboveWord:
            return tip.annotationWriter.rubyQueue(RubyKind::AboveWord, word, pinyin);
    }
}

void countDateFormat(ZAVUTip& tip, int format) {
    changeConfig(tip, [format](Config& config) {
        int& uses = config.freq[format];
        if (uses < std::numeric_limits<int>::max()) ++uses;
    });
}

// A recognition key right after a selection that ends the input looks up the letters typed for it.
// A date or a result of the calculator has no such letters.
std::string lettersFor(const InputState& state, int index) {
    return state.list.cands[index].isSpecial() ? std::string() : state.input.letters;
}

void rememberInput(ZAVUTip& tip, std::string letters) {
    if (!tip.state.input.composing) tip.state.lastInput = std::move(letters);
}

// The input state is settled by now, so the application may do what it likes during the commit.
void commitChoice(ZAVUTip& tip, const Choice& choice) {
    commitWithAnnotation(tip, choice.text, choice.pinyin);
    if (choice.dateFormat) countDateFormat(tip, *choice.dateFormat);
}

}  // namespace

void commitText(ZAVUTip& tip, std::string_view text) {
    const std::string lines = withoutChars(text, "\r");
    tip.state.lastInput.clear();
    if (lines.empty()) return;
    debugLog("commitText: '%s' len=%zu", lines.c_str(), toWide(lines).size());
    tip.annotation.rubyReady = false;
    tip.document.insert(lines);
}

void commitInstead(ZAVUTip& tip, std::string text) {
    endInput(tip);
    commitText(tip, text);
}

bool selectCandidate(ZAVUTip& tip, int index) {
    if (!isChoosable(tip.state, index)) return false;
    std::string letters = lettersFor(tip.state, index);
    tip.snapshot.save(tip.state);
    hideCandidates(tip);
    commitChoice(tip, chooseCandidate(tip.state, index));
    rememberInput(tip, std::move(letters));
    // What is left of the input is offered at once.
    if (tip.state.input.composing) showCandidates(tip);
    return true;
}

bool selectCandidateWithPinyin(ZAVUTip& tip, int index) {
    if (!isChoosable(tip.state, index)) return false;
    const std::string text = candidateWithPinyin(tip.state, tip.state.list.cands[index]);
    if (text.empty()) return false;
    std::string letters = lettersFor(tip.state, index);
    hideCandidates(tip);
    passCandidate(tip.state, index);
    commitText(tip, text);
    rememberInput(tip, std::move(letters));
    if (tip.state.input.composing) showCandidates(tip);
    return true;
}

bool selectBottomRow(ZAVUTip& tip, int shownRow) {
    const BottomPanel& panel = tip.state.panel;
    const std::optional<int> row = itemInSight(panel.bottomScroll, panel.visibleRows(), shownRow);
    if (!bottomRowsShown(tip.state) || !row) return false;
    std::string letters = tip.state.input.letters;
    const Choice choice = chooseBottomRow(tip.state, *row);
    hideCandidates(tip);
    commitChoice(tip, choice);
    rememberInput(tip, std::move(letters));
    return true;
}

std::optional<int> lookupRowInSight(const ZAVUTip& tip, int shownRow) {
    const InputState& state = tip.state;
    if (!state.lookup.active() || !state.list.candsShown) return std::nullopt;
    const AuxDictWnd& window = tip.auxDictWnd;
    const std::optional<int> row =
        itemInSight(window.scrollOffset(), window.visibleRows(), shownRow);
    // The window shows the rows that it was last handed.
    if (!row || *row >= std::ssize(state.lookup.rows)) return std::nullopt;
    return row;
}

bool selectLookupRow(ZAVUTip& tip, int shownRow) {
    const std::optional<int> row = lookupRowInSight(tip, shownRow);
    if (!row) return false;
    tip.snapshot.save(tip.state);
    hideCandidates(tip);
    commitChoice(tip, chooseLookupRow(tip.state, *row));
    return true;
}

// The board's Backspace is the key's, which takes back the last key of an input under way. A
// character goes in after the keys typed so far, as a punctuation mark does.
void commitSoftKeyboardText(ZAVUTip& tip, const std::string& text) {
    if (text == "\b") {
        sendKeyPresses({{VK_BACK}});
    } else if (!text.empty()) {
        const TypedInput& input = tip.state.input;
        commitInstead(tip, input.composing ? input.m_pinyinBuf + text : text);
    }
}

void onTextBoardInput(ZAVUTip& tip, const std::string& text) {
    if (text.empty()) return;
    const std::wstring units = toWide(text);
    debugLog("Board: input len=%zu first=U+%04X", units.size(),
             static_cast<unsigned>(units.front()));
    commitInstead(tip, text);
}

}  // namespace zavu
