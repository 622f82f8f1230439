// Every key that a stage of the dispatcher acts on has to be claimed by one of these rules. While
// nothing is typed they claim no other key: some applications never see a key once it is claimed,
// whatever the dispatcher says of it afterwards.

#include "service/keys/stages.h"

namespace zavu {
namespace {

KeyResult ctrlKeys(ZAVUTip&, const Key& key) {
    if (!key.ctrl) return KeyResult::Next;
    if (key.isLetter()) return KeyResult::PassShortcut;
    const bool annotationKey = key.shift && (key.vk == VK_OEM_7 || key.vk == VK_OEM_2);
    return eatOrNext(key.vk == VK_OEM_PERIOD || key.vk == VK_DOWN || annotationKey);
}

KeyResult punctuationKeys(ZAVUTip& tip, const Key& key) {
    const Modes& modes = tip.state.modes;
    if (!modes.chinesePunct || modes.englishMode) return KeyResult::Next;
    if (!key.isPunctuation()) return eatOrNext(key.isDigit() && key.shift && !key.ctrl);
    return key.ctrl && key.vk != VK_OEM_1 ? KeyResult::Pass : KeyResult::Eat;
}

KeyResult keysWhileComposing(ZAVUTip& tip, const Key&) {
    return eatOrNext(tip.state.input.composing);
}

KeyResult keysWhileIdle(ZAVUTip& tip, const Key& key) {
    const InputState& state = tip.state;
    if (key.isDigit()) tip.punctuator.digitTyped();
    const bool startsInput = key.isLetter() && (!state.modes.englishMode || state.lookup.auxMode);
    const bool endsDirectInput = key.vk == VK_ESCAPE && state.lookup.directInput;
    return eatOrNext(key.isModifier() || startsInput || endsDirectInput);
}

}  // namespace

KeyResult eatsKey(ZAVUTip& tip, const Key& key) {
    constexpr KeyStage kRules[] = {ctrlKeys, punctuationKeys, claimLookupOfLastInput,
                                   keysWhileComposing, keysWhileIdle};
    return runStages(kRules, tip, key);
}

}  // namespace zavu
