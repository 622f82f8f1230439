#pragma once

#include "service/keys/key.h"
#include "service/zavu_tip.h"

// The stages that a key passes through. key_sink.cpp gives their order.
namespace zavu {

// eat_rules.cpp: whether a key is the input method's business at all.
KeyResult eatsKey(ZAVUTip& tip, const Key& key);

// modifier_keys.cpp
KeyResult modifierPress(ZAVUTip& tip, const Key& key);
KeyResult markModifiersUsed(ZAVUTip& tip, const Key& key);
KeyResult modifierRelease(ZAVUTip& tip, const Key& key);

// shortcut_keys.cpp
KeyResult ctrlShortcut(ZAVUTip& tip, const Key& key);
KeyResult shiftShortcut(ZAVUTip& tip, const Key& key);

// lookup_keys.cpp
KeyResult startStrokeLookup(ZAVUTip& tip, const Key& key);
KeyResult leaveStrokeLookup(ZAVUTip& tip, const Key& key);
KeyResult interruptDirectInput(ZAVUTip& tip, const Key& key);
KeyResult lookupPageKey(ZAVUTip& tip, const Key& key);
KeyResult cancelPendingLookup(ZAVUTip& tip, const Key& key);
KeyResult lookupLetter(ZAVUTip& tip, const Key& key);
KeyResult recognitionKey(ZAVUTip& tip, const Key& key);
// Whether a recognition key right after a commit finds the last input, and is eaten for it.
KeyResult claimLookupOfLastInput(ZAVUTip& tip, const Key& key);
// Every key but a recognition key leaves the last input to the past, in both phases: a key that
// the input method does not claim never reaches the second.
KeyResult forgetLastInput(ZAVUTip& tip, const Key& key);

// typing_keys.cpp
KeyResult vModeOperator(ZAVUTip& tip, const Key& key);
KeyResult syllableSeparator(ZAVUTip& tip, const Key& key);
KeyResult punctuationKey(ZAVUTip& tip, const Key& key);
KeyResult letterKey(ZAVUTip& tip, const Key& key);
KeyResult semicolonFinal(ZAVUTip& tip, const Key& key);
KeyResult characterKey(ZAVUTip& tip, const Key& key);
KeyResult digitKey(ZAVUTip& tip, const Key& key);

// list_keys.cpp
KeyResult configuredPageKey(ZAVUTip& tip, const Key& key);
KeyResult openVerticalList(ZAVUTip& tip, const Key& key);
KeyResult lookupRowKey(ZAVUTip& tip, const Key& key);
KeyResult candidateListKey(ZAVUTip& tip, const Key& key);
KeyResult singleCharacterKey(ZAVUTip& tip, const Key& key);

// control_keys.cpp
KeyResult handleControlKey(ZAVUTip& tip, const Key& key);

}  // namespace zavu
