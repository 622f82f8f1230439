/*
 * Declares the object that a service sees as document, context and view at once, so that one
 * reference count governs all three. It owns the editor, the queue of waiting sessions, and the
 * cookie and access of the running one. Requests come in through RequestEditSession; a thread
 * message tells that some wait, and runWaitingSessions then grants them in the order of asking.
 */
#pragma once

#include <windows.h>

#include <msctf.h>

#include <deque>

#include "tools/text_host/com_object.h"
#include "tools/text_host/editor.h"
#include "tools/text_host/quirk.h"

namespace zavu::host {

// The thread message that says an asynchronous edit session is waiting.
inline constexpr UINT kSessionWaitingMessage = WM_APP + 1;

// An editor as the framework shows it: a document with one context and one view.
class Context : public ComObject<ITfContext, ITfDocumentMgr, ITfContextView> {
public:
    // Keeps a reference to the quirk, which must outlive the context. A change to it takes effect
    // at the next call, without a new context.
    Context(ControlKind kind, const Quirk& quirk) : m_editor(kind), m_quirk(quirk) {}

    Editor& editor() { return m_editor; }
    Quirk quirk() const { return m_quirk; }
    // Whether `cookie` is that of the running session, and the session was granted `access`.
    bool isLocked(TfEditCookie cookie, DWORD access) const;
    void runWaitingSessions();
    // Lets go of the sessions without running them; their services are not told.
    void dropWaitingSessions() { m_waiting.clear(); }

    // This and GetActiveView hand out the same object under another interface, with a reference
    // that the caller has to release.
    STDMETHODIMP GetTop(ITfContext** context) override { return handOut(this, context); }
    STDMETHODIMP GetActiveView(ITfContextView** view) override { return handOut(this, view); }
    STDMETHODIMP RequestEditSession(TfClientId, ITfEditSession* session, DWORD flags,
                                    HRESULT* result) override;
    STDMETHODIMP GetSelection(TfEditCookie cookie, ULONG index, ULONG count,
                              TF_SELECTION* selection, ULONG* fetched) override;
    STDMETHODIMP SetSelection(TfEditCookie cookie, ULONG count,
                              const TF_SELECTION* selection) override;
    STDMETHODIMP GetTextExt(TfEditCookie cookie, ITfRange*, RECT* rect, BOOL* clipped) override;

    // The methods from here on answer E_NOTIMPL and leave their out-parameters untouched.
    ZAVU_UNUSED_METHOD(CreateContext, TfClientId, DWORD, IUnknown*, ITfContext**, TfEditCookie*)
    ZAVU_UNUSED_METHOD(Push, ITfContext*)
    ZAVU_UNUSED_METHOD(Pop, DWORD)
    ZAVU_UNUSED_METHOD(GetBase, ITfContext**)
    ZAVU_UNUSED_METHOD(EnumContexts, IEnumTfContexts**)
    ZAVU_UNUSED_METHOD(InWriteSession, TfClientId, BOOL*)
    ZAVU_UNUSED_METHOD(GetStart, TfEditCookie, ITfRange**)
    ZAVU_UNUSED_METHOD(GetEnd, TfEditCookie, ITfRange**)
    ZAVU_UNUSED_METHOD(EnumViews, IEnumTfContextViews**)
    ZAVU_UNUSED_METHOD(GetStatus, TF_STATUS*)
    ZAVU_UNUSED_METHOD(GetProperty, REFGUID, ITfProperty**)
    ZAVU_UNUSED_METHOD(GetAppProperty, REFGUID, ITfReadOnlyProperty**)
    ZAVU_UNUSED_METHOD(TrackProperties, const GUID**, ULONG, const GUID**, ULONG,
                       ITfReadOnlyProperty**)
    ZAVU_UNUSED_METHOD(EnumProperties, IEnumTfProperties**)
    ZAVU_UNUSED_METHOD(GetDocumentMgr, ITfDocumentMgr**)
    ZAVU_UNUSED_METHOD(CreateRangeBackup, TfEditCookie, ITfRange*, ITfRangeBackup**)
    ZAVU_UNUSED_METHOD(GetRangeFromPoint, TfEditCookie, const POINT*, DWORD, ITfRange**)
    ZAVU_UNUSED_METHOD(GetScreenExt, RECT*)
    ZAVU_UNUSED_METHOD(GetWnd, HWND*)

private:
    // Holds a reference to the session, because an asynchronous one runs after the service's call
    // has returned and the service may have released it by then.
    struct Request {
        ComPtr<ITfEditSession> session;
        DWORD access;
    };

    HRESULT runSession(const Request& request);

    Editor m_editor;
    const Quirk& m_quirk;
    std::deque<Request> m_waiting;
    // Raised before each session, so the first one gets 1 and a cookie kept from an earlier
    // session no longer matches.
    TfEditCookie m_cookie = 0;
    DWORD m_access = 0;  // Of the running session; 0 between sessions.
};

}  // namespace zavu::host
