#include "service/activation.h"

#include <atomic>

#include "base/log.h"
#include "service/candidate_view.h"
#include "service/com/registration.h"
#include "service/configuration.h"
#include "service/dictionary_files.h"
#include "ui/menu/popup_menu.h"
#include "ui/toolkit/diagnostics.h"

namespace zavu {
namespace {

template <typename Interface>
HRESULT queryThreadMgr(ITfThreadMgr* threadMgr, ComPtr<Interface>& found) {
    return threadMgr ? threadMgr->QueryInterface(IID_PPV_ARGS(found.GetAddressOf())) : E_POINTER;
}

void logActiveFlags(ITfThreadMgr* threadMgr, DWORD flags) {
    constexpr DWORD kImmersive = 1 << 30;
    constexpr DWORD kUiLess = 4;

    ComPtr<ITfThreadMgrEx> extended;
    DWORD active = 0;
    HRESULT result = queryThreadMgr(threadMgr, extended);
    if (SUCCEEDED(result)) result = extended->GetActiveFlags(&active);
    winDiagLog(
        "[TSF] ActivateEx dwFlags=0x%lx | ThreadMgrEx hr=0x%08lx activeFlags=0x%08lx immersive=%d "
        "uiless=%d",
        flags, result, active, (active & kImmersive) != 0, (active & kUiLess) != 0);
}

// The setting only says how the process starts out; from then on the user decides.
void resumeDirectInput(ListModes& lookup) {
    static std::atomic_flag settingRead;
    const int configured = slotOfTarget(g_config.direct_input_type);
    if (!settingRead.test_and_set() && g_config.direct_input_enabled && configured != kNoSlot) {
        g_directInputSlot = configured;
        debugLog("ActivateEx: direct_input enabled by config type=%d idx=%d",
                 static_cast<int>(g_config.direct_input_type), configured);
    }
    lookup = {};
    if (const int slot = g_directInputSlot; slot != kNoSlot) enterDirectInput(lookup, slot);
}

void adviseKeySink(ZAVUTip& tip) {
    if (tip.keySinkAdvised || !tip.document.threadMgr()) return;
    ComPtr<ITfKeystrokeMgr> keystrokes;
    HRESULT result = queryThreadMgr(tip.document.threadMgr(), keystrokes);
    if (SUCCEEDED(result)) {
        result =
            keystrokes->AdviseKeyEventSink(tip.document.clientId(), &tip, /*fForeground=*/TRUE);
    }
    tip.keySinkAdvised = SUCCEEDED(result);
    if (FAILED(result)) {
        debugTrace("[ZAVU] ERROR: Failed to advise key event sink: hr=0x%lx\n", result);
    }
}

void unadviseKeySink(ZAVUTip& tip) {
    if (!std::exchange(tip.keySinkAdvised, false)) return;
    ComPtr<ITfKeystrokeMgr> keystrokes;
    if (SUCCEEDED(queryThreadMgr(tip.document.threadMgr(), keystrokes))) {
        keystrokes->UnadviseKeyEventSink(tip.document.clientId());
    }
    debugTrace("[ZAVU] Key event sink unadvised\n");
}

// The release of a key that is down now will go elsewhere.
void forgetModifiers(ZAVUTip& tip) {
    tip.modifiers = {};
}

}  // namespace

void activate(ZAVUTip& tip, ITfThreadMgr* threadMgr, TfClientId clientId, DWORD flags) {
    canaryLog("ActivateEx: BEGIN");
    debugLog("ActivateEx: BEGIN tid=%lu flags=0x%lx", clientId, flags);
    logEnvironment("ActivateEx");
    if (winDiagEnabled()) logActiveFlags(threadMgr, flags);

    tip.document.attach(threadMgr, clientId);
    tip.activated = true;
    tip.activateTick = GetTickCount();
    forgetModifiers(tip);

    tip.candWnd.create();
    registerMenuHostClass();
    writeUserProfileKeys();
    // A dictionary too large for the memory left must not cost the user the keyboard.
    guarded([&] { loadDictionaries(tip.state.dicts); });
    resumeDirectInput(tip.state.lookup);
    adviseKeySink(tip);
    createMenuHost();
    updateStatusBarVisibility(tip);

    logWindow("ActivateEx: status bar", tip.statusBar.hwnd());
    logWindow("ActivateEx: candidate window", tip.candWnd.hwnd());
    logForeground("ActivateEx");
    canaryLog("ActivateEx: SUCCESS");
    debugLog("ActivateEx: SUCCESS, returning S_OK");
    debugTrace("[ZAVU] Activated successfully\n");
}

void deactivate(ZAVUTip& tip) {
    debugTrace("[ZAVU] Deactivate\n");
    tip.activated = false;
    tip.annotation.rubyReady = false;
    unadviseKeySink(tip);
    tip.document.detach();

    endInput(tip);
    tip.state.lastInput.clear();
    saveWaitingConfig(tip);
    tip.softKeyboard.hide();
    tip.statusBar.hide();
    destroyMenuHost();
}

void changeFocus(ZAVUTip& tip, bool foreground) {
    // The text around the caret may be another document's.
    tip.state.lastInput.clear();
    if (foreground) {
        pollConfig(tip);  // The status bar is about to show the modes.
        updateStatusBarVisibility(tip);
    } else {
        if (tip.state.input.composing) endInput(tip);
        tip.statusBar.hide();
        forgetModifiers(tip);
    }

    static LogBudget budget(12);
    if (budget.take()) {
        const std::string label = formatText("OnSetFocus fForeground=%d", foreground);
        logEnvironment(label);
        logForeground(label);
        logWindow(label, tip.statusBar.hwnd());
    }
}

}  // namespace zavu
