#include "service/zavu_tip.h"

#include "base/log.h"
#include "service/activation.h"
#include "service/com/display_attribute.h"
#include "service/com/identifiers.h"
#include "service/commit.h"
#include "service/configuration.h"
#include "service/keys/key_sink.h"
#include "service/menu_commands.h"
#include "service/settings_bridge.h"

namespace zavu {
namespace {

// Runs a call of the framework that cannot fail in any way that the framework could mend.
template <typename Body>
HRESULT serve(ZAVUTip& tip, Body body) {
    const auto alive = tip.keepAlive();
    guarded(body);
    return S_OK;
}

// A key whose handling ends in an exception goes on to the application.
HRESULT serveKey(ZAVUTip& tip, KeyStage handler, WPARAM virtualKey, LPARAM flags, BOOL* eaten) {
    if (!eaten) return E_POINTER;
    KeyResult result = KeyResult::Pass;
    serve(tip, [&] { result = handler(tip, Key::now(static_cast<UINT>(virtualKey), flags)); });
    *eaten = result == KeyResult::Eat;
    return result == KeyResult::PassShortcut ? S_FALSE : S_OK;
}

template <typename Handler>
auto callbackTo(ZAVUTip& tip, Handler handler) {
    return [&tip, handler](const auto& argument) {
        const auto alive = tip.keepAlive();
        handler(tip, argument);
    };
}

void onCandWndClick(ZAVUTip& tip, int index) {
    selectCandidate(tip, tip.state.list.pageStart + index);
}

void logQuery(REFIID iid, bool answered) {
    const std::string id = toUtf8(guidText(iid));
    canaryLog(id);
    debugLog("QI: requested %s", id.c_str());
    debugLog(answered ? "QI: SUCCESS for %s" : "QI: FAILED E_NOINTERFACE for %s", id.c_str());
}

}  // namespace

ZAVUTip::ZAVUTip()
    : ComObject(IID_ITfTextInputProcessorEx),
      annotationWriter(
          annotation,
          {.owner = identity(),
           .readCaretRect = [this] { return document.readCaretRect(); },
           .commitText = [this](std::string_view text) { zavu::commitText(*this, text); }}) {
    constexpr const char* kBanner = "ZAVUTip: created (岚杏拼音 6.5)";
    canaryLog(kBanner);
    debugLog(kBanner);
    connectWindows();
    reloadConfig(*this);
    listTip(*this);
}

// Runs inside Release, where an exception would end the application.
ZAVUTip::~ZAVUTip() {
    unlistTip(*this);
    guarded([] { debugTrace("[ZAVU] TIP destroyed\n"); });
}

void ZAVUTip::connectWindows() {
    candWnd.clickCallback = callbackTo(*this, onCandWndClick);
    candWnd.bottomClickCallback = callbackTo(*this, selectBottomRow);
    candWnd.menuCallback = callbackTo(*this, runMainMenu);
    auxDictWnd.menuCallback = callbackTo(*this, runMainMenu);
    softKeyboard.outputCallback = callbackTo(*this, commitSoftKeyboardText);
    textBoard.outputCallback = callbackTo(*this, onTextBoardInput);
    statusBar.clickCallback = callbackTo(*this, onStatusButton);
    statusBar.menuCallback = callbackTo(*this, runMainMenu);
    statusBar.modesCallback = [this] {
        const Modes& modes = state.modes;
        return StatusModes{activated, modes.englishMode, modes.chinesePunct, modes.fullWidth,
                           modes.inputMode};
    };
}

void* ZAVUTip::interfaceFor(REFIID iid) {
    const std::pair<const IID&, void*> faces[] = {
        {IID_IUnknown, identity()},
        {IID_ITfTextInputProcessor, static_cast<ITfTextInputProcessor*>(this)},
        {IID_ITfTextInputProcessorEx, static_cast<ITfTextInputProcessorEx*>(this)},
        {IID_ITfKeyEventSink, static_cast<ITfKeyEventSink*>(this)},
        {IID_ITfCompositionSink, static_cast<ITfCompositionSink*>(this)},
        {IID_ITfEditSession, static_cast<ITfEditSession*>(this)},
        {IID_ITfDisplayAttributeProvider, static_cast<ITfDisplayAttributeProvider*>(this)}};
    void* found = nullptr;
    for (const auto& [id, face] : faces) {
        if (id == iid) found = face;
    }
    if (debugEnabled()) guarded([&] { logQuery(iid, found != nullptr); });
    return found;
}

STDMETHODIMP ZAVUTip::Activate(ITfThreadMgr* threadMgr, TfClientId clientId) {
    return ActivateEx(threadMgr, clientId, 0);
}

STDMETHODIMP ZAVUTip::ActivateEx(ITfThreadMgr* threadMgr, TfClientId clientId, DWORD flags) {
    return serve(*this, [&] { activate(*this, threadMgr, clientId, flags); });
}

STDMETHODIMP ZAVUTip::Deactivate() {
    return serve(*this, [&] { deactivate(*this); });
}

STDMETHODIMP ZAVUTip::OnSetFocus(BOOL foreground) {
    return serve(*this, [&] { changeFocus(*this, foreground != FALSE); });
}

STDMETHODIMP ZAVUTip::OnTestKeyDown(ITfContext*, WPARAM virtualKey, LPARAM flags, BOOL* eaten) {
    return serveKey(*this, testKeyDown, virtualKey, flags, eaten);
}

STDMETHODIMP ZAVUTip::OnTestKeyUp(ITfContext*, WPARAM virtualKey, LPARAM flags, BOOL* eaten) {
    return serveKey(*this, testKeyUp, virtualKey, flags, eaten);
}

STDMETHODIMP ZAVUTip::OnKeyDown(ITfContext*, WPARAM virtualKey, LPARAM flags, BOOL* eaten) {
    return serveKey(*this, dispatchKeyDown, virtualKey, flags, eaten);
}

STDMETHODIMP ZAVUTip::OnKeyUp(ITfContext*, WPARAM virtualKey, LPARAM flags, BOOL* eaten) {
    return serveKey(*this, dispatchKeyUp, virtualKey, flags, eaten);
}

STDMETHODIMP ZAVUTip::OnPreservedKey(ITfContext*, REFGUID, BOOL* eaten) {
    if (!eaten) return E_POINTER;
    *eaten = FALSE;
    return S_OK;
}

STDMETHODIMP ZAVUTip::OnCompositionTerminated(TfEditCookie, ITfComposition*) {
    return serve(*this, [] { debugTrace("[ZAVU] OnCompositionTerminated\n"); });
}

// Nothing ever waits for this face: the document asks for each session with an object of its own.
STDMETHODIMP ZAVUTip::DoEditSession(TfEditCookie) {
    return S_OK;
}

STDMETHODIMP ZAVUTip::EnumDisplayAttributeInfo(IEnumTfDisplayAttributeInfo** enumerator) {
    return createDisplayAttributeEnum(enumerator);
}

STDMETHODIMP ZAVUTip::GetDisplayAttributeInfo(REFGUID guid, ITfDisplayAttributeInfo** info) {
    return createDisplayAttributeInfo(guid, info);
}

}  // namespace zavu
