// Looking the typed code up: in the strokes after V, or wherever a recognition key says.

#include "engine/key_rules.h"
#include "engine/list_modes.h"
#include "engine/pinyin_keys.h"
#include "lexicon/pinyin_parser.h"
#include "service/candidate_view.h"
#include "service/commit.h"
#include "service/keys/stages.h"
#include "service/mode_toggles.h"
#include "userdata/paths.h"

namespace zavu {
namespace {

struct RecognitionKey {
    char character;
    RecognitionTarget Config::*target;
    bool Config::*quickCommit;
};

constexpr RecognitionKey kRecognitionKeys[] = {
    {';', &Config::key_semi, &Config::sh_semi},   {'\'', &Config::key_quote, &Config::sh_quote},
    {',', &Config::key_comma, &Config::sh_comma}, {'.', &Config::key_period, &Config::sh_period},
    {'/', &Config::key_slash, &Config::sh_slash}, {'`', &Config::key_grave, &Config::sh_grave}};

// Null unless it is one of the six keys, whether switched on or not, struck without a modifier.
const RecognitionKey* recognitionKeyOf(const Key& key) {
    const auto* found =
        std::ranges::find(kRecognitionKeys, key.character(), &RecognitionKey::character);
    return found == std::end(kRecognitionKeys) || key.shift || key.ctrl ? nullptr : found;
}

bool turnsPagesInstead(char character) {
    return g_config.page_keys == PageKeys::CommaPeriod && isOneOf(character, ",.");
}

// The key back and the key forward; empty for a setting that names none.
std::string_view configuredPageKeys() {
    switch (g_config.page_keys) {
        case PageKeys::Brackets:
            return "[]";
        case PageKeys::MinusPlus:
            return "-=";
        case PageKeys::CommaPeriod:
            return ",.";
    }
    return {};
}

bool isTypingKey(const InputState& state, char character, std::string_view code) {
    if (character == ';') {
        return semicolonContinuesSyllable(state.input) ||
               (isSemicolonPinyinKey() && g_config.key_semi != RecognitionTarget::Pinyin);
    }
    // After a first syllable the apostrophe separates, as in xi'an.
    if (character != '\'' || state.modes.isShuangpin()) return false;
    const ParsedInput parsed = parsePinyinInput(code, configuredParseSwitches());
    return parsed.typedSyllables.size() == 1 && parsed.remainder.empty();
}

// What a recognition key looks up: the code being typed, or else the letters of the input that a
// selection has just committed.
std::string_view sourceCode(const InputState& state) {
    if (state.input.composing) return state.input.m_pinyinBuf;
    return state.modes.englishMode ? std::string_view() : state.lastInput;
}

bool looksUp(const InputState& state, char character, std::string_view code) {
    return !code.empty() && !turnsPagesInstead(character) && !isTypingKey(state, character, code);
}

// The settings window, perhaps of another application, may have edited the custom phrases.
void reloadDictionaryOf(InputState& state, RecognitionTarget target) {
    if (target == RecognitionTarget::CustomPhrases) state.dicts.user1Dict.load(user1Path());
}

// Right after a commit a key that finds nothing is its punctuation mark, as it always was.
bool findsAfterCommit(const InputState& state, const RecognitionKey& recognition,
                      std::string_view lastInput) {
    const RecognitionTarget target = g_config.*recognition.target;
    if (g_config.*recognition.quickCommit &&
        !speedCommitText(state.dicts, target, lastInput).empty()) {
        return true;
    }
    const std::string code = normalizeLookupCode(lastInput);
    if (target == RecognitionTarget::CustomPhrases) {
        return g_config.user1_dict_enabled && !state.dicts.user1Dict.search(code, 1).empty();
    }
    const int slot = slotOfTarget(target);
    return slot != kNoSlot && recognitionHasResults(state.dicts.recogDicts[slot], code);
}

// The list of a lookup holds only its header, which an update without matches would keep.
void dropLookupList(InputState& state) {
    state.list.cands.clear();
    state.panel.setBottomMode(BottomPanelMode::BottomNone);
}

// The Quanpin parser knows only its own separators, and would read nothing after a comma or a
// period: the key becomes one of them.
void keepKeyAsSeparator(InputState& state, char character) {
    std::string& keys = state.input.m_pinyinBuf;
    if (state.modes.isShuangpin() || !keys.ends_with(character)) return;
    if (!isOneOf(character, kSyllableSeparators)) keys.back() = kSyllableSeparators.front();
}

// Opened after a commit, the input holds only the key: the code is in the document already.
KeyResult openLookup(ZAVUTip& tip, char character) {
    InputState& state = tip.state;
    state.lookup.user1TriggerKey = character;
    state.lookup.recogPending = true;
    state.lookup.afterCommit = !state.input.composing;
    state.input.composing = true;
    state.input.m_pinyinBuf += character;
    updateAndShowCandidates(tip);
    return KeyResult::Eat;
}

KeyResult triggerUser1Dict(ZAVUTip& tip, char character, std::string_view code) {
    InputState& state = tip.state;
    if (!g_config.user1_dict_enabled) return KeyResult::Next;
    state.lookup.user1Mode = true;
    state.lookup.user1Code = code;
    return openLookup(tip, character);
}

KeyResult triggerRecognitionDict(ZAVUTip& tip, char character, int slot, std::string_view code) {
    InputState& state = tip.state;
    if (slot == kNoSlot || state.dicts.recogDicts[slot].empty()) return KeyResult::Next;
    // These two have a second job as syllable separators; the others show that nothing was found.
    if (isOneOf(character, "'/") &&
        !recognitionHasResults(state.dicts.recogDicts[slot], normalizeLookupCode(code))) {
        return KeyResult::Next;
    }
    state.lookup.auxMode = true;
    state.lookup.auxIndex = slot;
    state.lookup.auxCode = code;
    return openLookup(tip, character);
}

bool speedCommit(ZAVUTip& tip, RecognitionTarget target, std::string_view code) {
    std::string text = speedCommitText(tip.state.dicts, target, code);
    if (text.empty()) return false;
    commitInstead(tip, std::move(text));
    return true;
}

}  // namespace

KeyResult startStrokeLookup(ZAVUTip& tip, const Key& key) {
    const std::string& keys = tip.state.input.m_pinyinBuf;
    ListModes& lookup = tip.state.lookup;
    if (key.isLetter() && !lookup.active() && isLoneVKey(keys)) {
        lookup.auxMode = true;
        lookup.auxIndex = kNoSlot;
        lookup.auxCode.clear();
    }
    return KeyResult::Next;
}

// The code becomes an ordinary input, for the recognition key to look up.
KeyResult leaveStrokeLookup(ZAVUTip& tip, const Key& key) {
    InputState& state = tip.state;
    ListModes& lookup = state.lookup;
    if (!lookup.auxMode || lookup.auxIndex != kNoSlot || !recognitionKeyOf(key)) {
        return KeyResult::Next;
    }
    const std::string code = std::exchange(lookup.auxCode, {});
    state.input.m_pinyinBuf = isStrokeCode(code) ? code : vKeyForScheme() + code;
    lookup.auxMode = false;
    dropLookupList(state);
    updateAndShowCandidates(tip);
    return KeyResult::Next;
}

KeyResult interruptDirectInput(ZAVUTip& tip, const Key& key) {
    const ListModes& lookup = tip.state.lookup;
    const RecognitionKey* recognition = recognitionKeyOf(key);
    if (!lookup.directInput || lookup.auxCode.empty() || !recognition) return KeyResult::Next;

    const RecognitionTarget target = g_config.*recognition->target;
    if (target == RecognitionTarget::Off || turnsPagesInstead(recognition->character)) {
        return KeyResult::Next;
    }
    if (target == RecognitionTarget::Pinyin) return KeyResult::Eat;
    parkDirectInput(tip.state);
    dropLookupList(tip.state);
    return KeyResult::Next;
}

KeyResult lookupPageKey(ZAVUTip& tip, const Key& key) {
    const ListModes& lookup = tip.state.lookup;
    if (lookup.auxMode ? lookup.auxCode.empty() : !lookup.user1Mode) return KeyResult::Next;

    const bool back = configuredPageKeys().starts_with(key.character());
    const bool forward = configuredPageKeys().ends_with(key.character()) || recognitionKeyOf(key);
    if (!back && !forward) return KeyResult::Next;
    AuxDictWnd& window = tip.auxDictWnd;
    window.setScroll(window.scrollOffset() + (back ? -1 : 1) * AuxDictWnd::kVisibleRows);
    showCandidates(tip);
    return KeyResult::Eat;
}

// A letter after a recognition key goes on with the pinyin, in which that key stays as a separator.
// After a commit there is no pinyin to go on with: the letter begins an input of its own.
KeyResult cancelPendingLookup(ZAVUTip& tip, const Key& key) {
    InputState& state = tip.state;
    if (!key.isLetter() || !state.lookup.recogPending) return KeyResult::Next;
    if (state.lookup.afterCommit) {
        endInput(tip);
    } else {
        keepKeyAsSeparator(state, state.lookup.user1TriggerKey);
        state.lookup = {.parkedDirectInput = state.lookup.parkedDirectInput};
        closeSyllable(state);
        dropLookupList(state);
    }
    return KeyResult::Next;
}

KeyResult forgetLastInput(ZAVUTip& tip, const Key& key) {
    if (!key.isWriters() && !recognitionKeyOf(key)) tip.state.lastInput.clear();
    return KeyResult::Next;
}

KeyResult claimLookupOfLastInput(ZAVUTip& tip, const Key& key) {
    InputState& state = tip.state;
    const RecognitionKey* recognition = recognitionKeyOf(key);
    const std::string_view code = sourceCode(state);
    if (!recognition || state.input.composing || state.lookup.active() ||
        !looksUp(state, recognition->character, code)) {
        return KeyResult::Next;
    }
    reloadDictionaryOf(state, g_config.*recognition->target);
    return eatOrNext(findsAfterCommit(state, *recognition, code));
}

KeyResult lookupLetter(ZAVUTip& tip, const Key& key) {
    InputState& state = tip.state;
    if (!key.isLetter() || !state.lookup.active()) return KeyResult::Next;
    (state.lookup.auxMode ? state.lookup.auxCode : state.lookup.user1Code) += key.character();
    state.input.m_pinyinBuf += key.character();
    state.input.composing = true;
    updateAndShowCandidates(tip);
    return KeyResult::Eat;
}

KeyResult recognitionKey(ZAVUTip& tip, const Key& key) {
    InputState& state = tip.state;
    const RecognitionKey* recognition = recognitionKeyOf(key);
    if (!recognition || state.lookup.active()) return KeyResult::Next;
    // Looked up once at most: after this key the last input is as good as forgotten.
    const std::string code(sourceCode(state));
    const bool afterCommit = !state.input.composing;
    state.lastInput.clear();
    const char character = recognition->character;
    if (!looksUp(state, character, code)) return KeyResult::Next;

    const RecognitionTarget target = g_config.*recognition->target;
    reloadDictionaryOf(state, target);
    if (afterCommit && !findsAfterCommit(state, *recognition, code)) return KeyResult::Next;
    if (target == RecognitionTarget::Pinyin) {
        togglePinyinDisplay(tip);
        return KeyResult::Eat;
    }
    if (g_config.*recognition->quickCommit && speedCommit(tip, target, code)) return KeyResult::Eat;
    return target == RecognitionTarget::CustomPhrases
               ? triggerUser1Dict(tip, character, code)
               : triggerRecognitionDict(tip, character, slotOfTarget(target), code);
}

}  // namespace zavu
