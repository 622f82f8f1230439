#pragma once

#include <windows.h>

#include <msctf.h>

#include <map>
#include <vector>

#include "tools/text_host/com_object.h"
#include "tools/text_host/context.h"

namespace zavu::host {

// Where the framework hands a key to the sink. Either way it hooks the thread, so that a key
// reaches the sink whichever message loop retrieves it.
enum class KeyPath {
    MessageHook,   // Once the message has been taken from the queue, with all that it carries.
    KeyboardHook,  // While it is being taken, before the thread knows its extra information.
};

// KeyboardHook when the environment variable ZAVU_HOST_KEY_PATH is "keyboard-hook".
KeyPath chosenKeyPath();
// Whether the sink is shown the releases of keys, as not every framework does: not when the
// environment variable ZAVU_HOST_KEY_RELEASES is "hidden".
bool releasesShown();

// Stands in for the Text Services Framework, whose thread manager delivers no keys under Wine.
// One at a time.
class Framework : public ComObject<ITfThreadMgr, ITfKeystrokeMgr> {
public:
    explicit Framework(KeyPath keyPath = KeyPath::MessageHook, bool showsReleases = true);
    ~Framework() override;

    // Opens one more document and gives it the focus.
    Editor& openEditor(ControlKind kind);
    void setQuirk(Quirk quirk);
    // Tells the sinks that the application has gained or lost the foreground.
    void notifyForeground(bool gained);

    STDMETHODIMP GetFocus(ITfDocumentMgr** document) override;
    // Keys go to the sink of the highest client id.
    STDMETHODIMP AdviseKeyEventSink(TfClientId client, ITfKeyEventSink* sink, BOOL) override;
    STDMETHODIMP UnadviseKeyEventSink(TfClientId client) override;

    ZAVU_UNUSED_METHOD(Activate, TfClientId*)
    ZAVU_UNUSED_METHOD(Deactivate)
    ZAVU_UNUSED_METHOD(CreateDocumentMgr, ITfDocumentMgr**)
    ZAVU_UNUSED_METHOD(EnumDocumentMgrs, IEnumTfDocumentMgrs**)
    ZAVU_UNUSED_METHOD(SetFocus, ITfDocumentMgr*)
    ZAVU_UNUSED_METHOD(AssociateFocus, HWND, ITfDocumentMgr*, ITfDocumentMgr**)
    ZAVU_UNUSED_METHOD(IsThreadFocus, BOOL*)
    ZAVU_UNUSED_METHOD(GetFunctionProvider, REFCLSID, ITfFunctionProvider**)
    ZAVU_UNUSED_METHOD(EnumFunctionProviders, IEnumTfFunctionProviders**)
    ZAVU_UNUSED_METHOD(GetGlobalCompartment, ITfCompartmentMgr**)
    ZAVU_UNUSED_METHOD(GetForeground, CLSID*)
    ZAVU_UNUSED_METHOD(TestKeyDown, WPARAM, LPARAM, BOOL*)
    ZAVU_UNUSED_METHOD(TestKeyUp, WPARAM, LPARAM, BOOL*)
    ZAVU_UNUSED_METHOD(KeyDown, WPARAM, LPARAM, BOOL*)
    ZAVU_UNUSED_METHOD(KeyUp, WPARAM, LPARAM, BOOL*)
    ZAVU_UNUSED_METHOD(GetPreservedKey, ITfContext*, const TF_PRESERVEDKEY*, GUID*)
    ZAVU_UNUSED_METHOD(IsPreservedKey, REFGUID, const TF_PRESERVEDKEY*, BOOL*)
    ZAVU_UNUSED_METHOD(PreserveKey, TfClientId, REFGUID, const TF_PRESERVEDKEY*, const WCHAR*,
                       ULONG)
    ZAVU_UNUSED_METHOD(UnpreserveKey, REFGUID, const TF_PRESERVEDKEY*)
    ZAVU_UNUSED_METHOD(SetPreservedKeyDescription, REFGUID, const WCHAR*, ULONG)
    ZAVU_UNUSED_METHOD(GetPreservedKeyDescription, REFGUID, BSTR*)
    ZAVU_UNUSED_METHOD(SimulatePreservedKey, ITfContext*, REFGUID, BOOL*)

private:
    static LRESULT CALLBACK messageHook(int code, WPARAM removal, LPARAM message);
    static LRESULT CALLBACK keyboardHook(int code, WPARAM virtualKey, LPARAM flags);
    static LRESULT CALLBACK sentMessageHook(int code, WPARAM, LPARAM message);

    void runWaitingSessions();
    bool isEaten(const MSG& key);
    Context* contextOf(HWND control) const;

    KeyPath m_keyPath;
    bool m_showsReleases;
    HHOOK m_messageHook;
    HHOOK m_keyboardHook = nullptr;
    HHOOK m_sentMessageHook;
    Quirk m_quirk = Quirk::None;
    std::vector<ComPtr<Context>> m_contexts;
    std::map<TfClientId, ComPtr<ITfKeyEventSink>> m_sinks;
};

}  // namespace zavu::host
