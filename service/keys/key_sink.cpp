#include "service/keys/key_sink.h"

#include "annotation/scoped_flag.h"
#include "base/log.h"
#include "service/commit.h"
#include "service/configuration.h"
#include "service/keys/stages.h"
#include "ui/toolkit/diagnostics.h"

namespace zavu {
namespace {

// In both phases: whether a letter is claimed at all depends on the modes, which another
// application may have switched.
KeyResult followConfigFile(ZAVUTip& tip, const Key&) {
    pollConfig(tip);
    return KeyResult::Next;
}

KeyResult passWhileInactive(ZAVUTip& tip, const Key&) {
    return tip.activated ? KeyResult::Next : KeyResult::Pass;
}

// The host takes each key and character of the writer's as if no modifier were down: one that the
// user pressed while it was on its way would turn a move into a selection or a shortcut.
KeyResult showWritersKeyAlone(ZAVUTip& tip, const Key& key) {
    if (tip.annotation.rubyBusy && (key.isWriters() || key.vk == VK_PACKET)) {
        hideModifiersFromHost();
    }
    return KeyResult::Next;
}

// Shift and Ctrl that the input method lets go and presses again around its own keys: the user's
// modifiers stay as they were.
KeyResult eatOwnModifierStroke(ZAVUTip&, const Key& key) {
    return eatOrNext(key.isWriters() && key.isModifier());
}

// The annotation writer's own keys come back here, and it counts them to know that the application
// has had them. The user's keys wait until it has finished, and are then typed again in order.
// Shift and Ctrl go on to be tracked; what they do alone waits as well (modifier_keys.cpp).
KeyResult testKeyDuringAnnotation(ZAVUTip& tip, const Key& key) {
    AnnotationState& annotation = tip.annotation;
    if (key.origin == KeyOrigin::Replay && !key.isModifier() && !key.isChordModifier()) {
        ++annotation.replayedKeysSeen;
    }
    if (annotation.rubyBusy && key.isWriters()) {
        ++annotation.keyEchoCount;
        return KeyResult::Pass;
    }
    if (!annotation.holdsBack(key.origin)) return KeyResult::Next;
    return key.isModifier() ? KeyResult::Next : KeyResult::Eat;
}

KeyResult keyDuringAnnotation(ZAVUTip& tip, const Key& key) {
    AnnotationState& annotation = tip.annotation;
    if (annotation.rubyBusy && key.isWriters()) return KeyResult::Pass;
    if (!annotation.holdsBack(key.origin) || key.isModifier()) return KeyResult::Next;
    // Alt alone would open the application's menu in the middle of the output. It and a Windows
    // key go with the key that they are held with when that is typed again.
    if (!key.isChordModifier()) {
        annotation.heldKeys.push_back(
            {static_cast<WORD>(key.vk), key.shift, key.ctrl, key.alt, key.win});
    }
    return KeyResult::Eat;
}

// The next annotation can extend the lines of the last one only while the caret is where it was,
// and a mark goes into its cells only right after it.
KeyResult noteCaretMove(ZAVUTip& tip, const Key& key) {
    AnnotationState& annotation = tip.annotation;
    const InputState& state = tip.state;
    constexpr UINT kEditingKeys[] = {VK_BACK, VK_TAB, VK_ESCAPE, VK_DELETE, VK_RETURN};
    if (!contains(kEditingKeys, key.vk) && (key.vk < VK_PRIOR || key.vk > VK_DOWN)) {
        return KeyResult::Next;
    }
    annotation.rubyReady = false;
    const bool reachesDocument = !state.input.composing && !state.list.candsShown;
    if (reachesDocument) annotation.afterRubyOutput = false;
    const bool writesAbove = state.modes.zhuyin == AnnotationMode::AboveCharacters ||
                             state.modes.zhuyin == AnnotationMode::AboveWord;
    if (key.vk != VK_RETURN) {
        annotation.rubyFromEnter = false;
    } else if (writesAbove && !state.input.composing) {
        annotation.rubyFromEnter = true;
    }
    return KeyResult::Next;
}

// Text that is sent as keystrokes may arrive when the user has long begun the next input.
KeyResult passFinishedText(ZAVUTip&, const Key& key) {
    return key.vk == VK_PACKET ? KeyResult::Pass : KeyResult::Next;
}

// Alt with a key opens the application's menus.
KeyResult passMenuKey(ZAVUTip& tip, const Key& key) {
    const bool menuKey = key.alt && !key.ctrl && !key.isModifier() && !tip.state.input.composing;
    return menuKey ? KeyResult::Pass : KeyResult::Next;
}

// While an input is under way its keys work on it, as the numbers of the candidates promise.
std::string forwardKeyToSoftKeyboard(const ZAVUTip& tip, const Key& key) {
    const SoftKeyboard& keyboard = tip.softKeyboard;
    if (!keyboard.isVisible() || key.ctrl || key.alt || tip.state.input.composing) return {};
    return keyboard.charForVKey(key.vk, key.shift || keyboard.shiftLatch());
}

KeyResult testSoftKeyboardKey(ZAVUTip& tip, const Key& key) {
    return eatOrNext(!forwardKeyToSoftKeyboard(tip, key).empty());
}

KeyResult softKeyboardKey(ZAVUTip& tip, const Key& key) {
    const std::string text = forwardKeyToSoftKeyboard(tip, key);
    commitSoftKeyboardText(tip, text);
    return eatOrNext(!text.empty());
}

KeyResult keepDictionariesInShape(ZAVUTip& tip, const Key&) {
    tip.upkeep.onKey(tip.state.dicts, GetTickCount());
    return KeyResult::Next;
}

// clang-format off
constexpr KeyStage kTestStages[] = {
    showWritersKeyAlone, followConfigFile, passWhileInactive, passFinishedText,
    eatOwnModifierStroke, markModifiersUsed, testKeyDuringAnnotation, forgetLastInput,
    noteCaretMove, passMenuKey, testSoftKeyboardKey, eatsKey,
};

constexpr KeyStage kStages[] = {
    // What comes before the typing.
    showWritersKeyAlone, followConfigFile, passWhileInactive, passFinishedText,
    eatOwnModifierStroke, markModifiersUsed, keyDuringAnnotation, forgetLastInput, noteCaretMove,
    passMenuKey, softKeyboardKey, keepDictionariesInShape,
    // Shift and Ctrl. The calculator has the first claim on Shift+8.
    modifierPress, ctrlShortcut, vModeOperator, shiftShortcut,
    // Looking a code up instead of converting it.
    startStrokeLookup, leaveStrokeLookup, interruptDirectInput, lookupPageKey, configuredPageKey,
    cancelPendingLookup, lookupLetter, recognitionKey,
    // Typing and choosing.
    openVerticalList, syllableSeparator, punctuationKey, semicolonFinal, letterKey, characterKey,
    digitKey,
    // Editing the input and moving through its list.
    handleControlKey, lookupRowKey, candidateListKey, singleCharacterKey,
};
// clang-format on

Key withKeypadDigitAsDigit(Key key) {
    if (key.vk >= VK_NUMPAD0 && key.vk <= VK_NUMPAD9) key.vk = '0' + (key.vk - VK_NUMPAD0);
    return key;
}

// While the writer is at work the key state shows no modifier: a key of the user's takes those that
// the user's own presses and releases left down.
Key withOrigin(Key key, KeyOrigin origin) {
    key.origin = origin;
    if (const auto held = usersHiddenModifiers(); held && origin != KeyOrigin::Writer) {
        key.takeModifiers(*held);
    }
    return key;
}

// Already being handled: the framework hands it over again from a loop inside the handler.
bool isInHand(const ZAVUTip& tip, const KeyStroke& stroke) {
    return tip.annotation.strokeInHand == stroke;
}

}  // namespace

KeyResult testKeyDown(ZAVUTip& tip, const Key& key) {
    const ScopedFlag inKeyHandler(tip.annotation.inKeyHandler);
    static LogBudget budget(30);
    if (budget.take()) {
        winDiagLog("[KEY] OnTestKeyDown activated=%d composing=%d english=%d", tip.activated,
                   tip.state.input.composing, tip.state.modes.englishMode);
    }
    if (isInHand(tip, key.stroke(false))) return KeyResult::Eat;
    const KeyOrigin origin = tip.annotation.keyOrigins.test(key.stroke(false));
    return runStages(kTestStages, tip, withOrigin(key, origin));
}

KeyResult dispatchKeyDown(ZAVUTip& tip, const Key& key) {
    const ScopedFlag inKeyHandler(tip.annotation.inKeyHandler);
    if (isInHand(tip, key.stroke(false))) return KeyResult::Eat;
    const ScopedValue inHand(tip.annotation.strokeInHand, std::optional(key.stroke(false)));
    const KeyOrigin origin = tip.annotation.keyOrigins.handle(key.stroke(false));
    return runStages(kStages, tip, withKeypadDigitAsDigit(withOrigin(key, origin)));
}

KeyResult testKeyUp(ZAVUTip& tip, const Key& key) {
    if (isInHand(tip, key.stroke(true))) return KeyResult::Eat;
    tip.annotation.keyOrigins.test(key.stroke(true));
    return eatOrNext(key.isModifier() || (key.vk == VK_DOWN && key.ctrl));
}

KeyResult dispatchKeyUp(ZAVUTip& tip, const Key& key) {
    if (isInHand(tip, key.stroke(true))) return KeyResult::Eat;
    const ScopedValue inHand(tip.annotation.strokeInHand, std::optional(key.stroke(true)));
    return modifierRelease(tip,
                           withOrigin(key, tip.annotation.keyOrigins.handle(key.stroke(true))));
}

}  // namespace zavu
