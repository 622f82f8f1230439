// The keys that edit, commit or drop the input.

#include "base/log.h"
#include "engine/choice.h"
#include "engine/key_rules.h"
#include "engine/pinyin_keys.h"
#include "service/candidate_view.h"
#include "service/commit.h"
#include "service/keys/stages.h"
#include "service/mode_toggles.h"

namespace zavu {
namespace {

// The input becomes what is left of the code, behind the key that stands for its dictionary.
void shortenLookupCode(InputState& state) {
    ListModes& lookup = state.lookup;
    std::string& code = lookup.auxMode ? lookup.auxCode : lookup.user1Code;
    if (!code.empty()) code.pop_back();

    std::string& keys = state.input.m_pinyinBuf;
    keys = code;
    if (code.empty()) return;
    if (!lookup.auxMode) {
        keys.insert(keys.begin(), '/');
    } else if (lookup.auxIndex == kNoSlot) {
        keys.insert(keys.begin(), vKeyForScheme());
    }
}

// Delete as well as Backspace shortens a lookup's code: the list has to follow what is shown. The
// code of a lookup after a commit is in the document, and the list goes.
void erase(ZAVUTip& tip) {
    InputState& state = tip.state;
    if (state.lookup.afterCommit) {
        state.input.m_pinyinBuf.clear();
    } else if (state.lookup.active()) {
        shortenLookupCode(state);
    } else {
        deleteLastKey(state);
    }
    state.input.m_pinyinBuf.empty() ? endInput(tip) : updateAndShowCandidates(tip);
}

void commitTypedLetters(ZAVUTip& tip) {
    commitInstead(tip, tip.state.input.m_pinyinBuf);
}

bool commitBatch(ZAVUTip& tip) {
    if (!g_config.batch_input || !tip.state.list.candsShown) return false;
    std::string text = joinShownTexts(tip.state, tip.auxDictWnd.scrollOffset());
    if (text.empty()) return false;
    tip.snapshot.discard();
    commitInstead(tip, std::move(text));
    return true;
}

bool selectHighlightedRow(ZAVUTip& tip) {
    return selectLookupRow(tip, tip.auxDictWnd.selectedRow()) ||
           selectBottomRow(tip, tip.state.panel.bottomSelection);
}

void enter(ZAVUTip& tip, const Key& key) {
    if (key.shift && key.ctrl && commitBatch(tip)) return;
    const bool takesRows = !key.shift && g_config.enter != 0;
    if (!takesRows || !selectHighlightedRow(tip)) commitTypedLetters(tip);
}

// In direct input the first Esc drops the code, and the second leaves it.
KeyResult escape(ZAVUTip& tip) {
    const ListModes& lookup = tip.state.lookup;
    if (lookup.directInput && lookup.auxCode.empty()) {
        exitAuxMode(tip);
    } else if (tip.state.input.composing) {
        endInput(tip);
    } else {
        return KeyResult::Pass;
    }
    return KeyResult::Eat;
}

void bringListBack(ZAVUTip& tip) {
    InputState& state = tip.state;
    if (state.modes.isShuangpin() && !state.input.curSyllable.empty()) appendSeparator(state, ' ');
    showCandidates(tip);
}

void space(ZAVUTip& tip) {
    if (!tip.state.list.candsShown) return bringListBack(tip);
    if (selectLookupRow(tip, tip.auxDictWnd.selectedRow())) return;
    if (selectCandidate(tip, tip.state.list.selection)) return;
    debugLog("handleControlKey: VK_SPACE on blank window → clear");
    endInput(tip);
}

// Switching it off returns to the annotation mode that was on before.
void toggleAnnotationAboveCharacters(ZAVUTip& tip) {
    Modes& modes = tip.state.modes;
    const bool wasOn = modes.zhuyin == AnnotationMode::AboveCharacters;
    if (!wasOn) modes.previousZhuyin = modes.zhuyin;
    setZhuyinMode(tip, wasOn ? modes.previousZhuyin : AnnotationMode::AboveCharacters);
    debugTrace("[ZAVU] Zhuyin char toggle → %d\n", static_cast<int>(modes.zhuyin));
    debugLog("handleControlKey: Ctrl+Shift+; zhuyin=%d", static_cast<int>(modes.zhuyin));
}

KeyResult semicolon(ZAVUTip& tip, const Key& key) {
    const InputState& state = tip.state;
    if (key.ctrl && key.shift) {
        toggleAnnotationAboveCharacters(tip);
    } else if (key.ctrl) {
        togglePinyinPersist(tip);
        debugLog("handleControlKey: Ctrl+; pinyinPersist=%d", state.modes.pinyinPersist);
    } else if (state.modes.zhuyin == AnnotationMode::Off && state.list.candsShown &&
               !state.list.cands.empty()) {
        togglePinyinDisplay(tip);
    } else {
        return KeyResult::Pass;
    }
    return KeyResult::Eat;
}

}  // namespace

KeyResult handleControlKey(ZAVUTip& tip, const Key& key) {
    const TypedInput& input = tip.state.input;
    debugLog("handleControlKey: wParam=0x%x composing=%d cands=%d", key.vk, input.composing,
             tip.state.list.candsShown);
    if (key.vk == VK_OEM_1) return semicolon(tip, key);
    if (key.vk == VK_ESCAPE) return escape(tip);
    if (!input.composing) return KeyResult::Pass;

    switch (key.vk) {
        case VK_BACK:
        case VK_DELETE:
            erase(tip);
            break;
        case VK_RETURN:
            enter(tip, key);
            break;
        case VK_SPACE:
            space(tip);
            break;
        case VK_OEM_PLUS:
            debugLog("handleControlKey: = input English '%s'", input.m_pinyinBuf.c_str());
            commitTypedLetters(tip);
            break;
        default:
            return KeyResult::Next;
    }
    return KeyResult::Eat;
}

}  // namespace zavu
