/*
 * Plays the application's side of the Text Services Framework for one editor. A service asks for
 * an edit session, which runs at once if synchronous and otherwise waits in a queue for
 * runWaitingSessions. While it runs, its cookie opens the selection, the ranges and the caret's
 * place; each of these calls checks the cookie and the granted access through isLocked. The quirk
 * in force makes single steps refuse, fail or fault, as some applications do.
 */
#include "tools/text_host/context.h"

namespace zavu::host {
namespace {

// MinGW-w64's header lacks these two.
constexpr HRESULT kSynchronousLockRefused = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0208);
constexpr HRESULT kSessionQueued = MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_ITF, 0x0300);

// Writes to address 4, in the first page, which Windows leaves unmapped. Without volatile the
// compiler could drop the write, and with it the fault.
void raiseAccessViolation() {
    // Not null, which the compiler's own checks would turn into another fault.
    volatile int* volatile unmapped = reinterpret_cast<int*>(sizeof(int));
    *unmapped = 0;
}

// A stretch of the editor's text, kept as positions and not as a copy. It can be used only inside
// a session, even by a service that keeps it for longer.
class Range : public ComObject<ITfRange> {
public:
    Range(Context* context, TextSpan span) : m_context(context), m_span(span) {}

    TextSpan span() const { return m_span; }

    STDMETHODIMP SetText(TfEditCookie cookie, DWORD, const WCHAR* text, LONG length) override {
        if (!m_context->isLocked(cookie, TF_ES_READWRITE)) return TF_E_NOLOCK;
        if (m_context->quirk() == Quirk::FailsSetText) return E_FAIL;
        // The editor answers with the span of the new text, so the range covers what was put in
        // and can be collapsed to its end next. `text` is read by its length and needs no null at
        // the end.
        m_span = m_context->editor().replace(m_span, {text, static_cast<std::size_t>(length)});
        return S_OK;
    }

    STDMETHODIMP Collapse(TfEditCookie cookie, TfAnchor anchor) override {
        if (!m_context->isLocked(cookie, TF_ES_READ)) return TF_E_NOLOCK;
        // The right side is worked out before either end changes: 3 to 8 becomes 3 to 3 at the
        // start anchor, otherwise 8 to 8.
        m_span.start = m_span.end = anchor == TF_ANCHOR_START ? m_span.start : m_span.end;
        return S_OK;
    }

    ZAVU_UNUSED_METHOD(GetText, TfEditCookie, DWORD, WCHAR*, ULONG, ULONG*)
    ZAVU_UNUSED_METHOD(GetFormattedText, TfEditCookie, IDataObject**)
    ZAVU_UNUSED_METHOD(GetEmbedded, TfEditCookie, REFGUID, REFIID, IUnknown**)
    ZAVU_UNUSED_METHOD(InsertEmbedded, TfEditCookie, DWORD, IDataObject*)
    ZAVU_UNUSED_METHOD(ShiftStart, TfEditCookie, LONG, LONG*, const TF_HALTCOND*)
    ZAVU_UNUSED_METHOD(ShiftEnd, TfEditCookie, LONG, LONG*, const TF_HALTCOND*)
    ZAVU_UNUSED_METHOD(ShiftStartToRange, TfEditCookie, ITfRange*, TfAnchor)
    ZAVU_UNUSED_METHOD(ShiftEndToRange, TfEditCookie, ITfRange*, TfAnchor)
    ZAVU_UNUSED_METHOD(ShiftStartRegion, TfEditCookie, TfShiftDir, BOOL*)
    ZAVU_UNUSED_METHOD(ShiftEndRegion, TfEditCookie, TfShiftDir, BOOL*)
    ZAVU_UNUSED_METHOD(IsEmpty, TfEditCookie, BOOL*)
    ZAVU_UNUSED_METHOD(IsEqualStart, TfEditCookie, ITfRange*, TfAnchor, BOOL*)
    ZAVU_UNUSED_METHOD(IsEqualEnd, TfEditCookie, ITfRange*, TfAnchor, BOOL*)
    ZAVU_UNUSED_METHOD(CompareStart, TfEditCookie, ITfRange*, TfAnchor, LONG*)
    ZAVU_UNUSED_METHOD(CompareEnd, TfEditCookie, ITfRange*, TfAnchor, LONG*)
    ZAVU_UNUSED_METHOD(AdjustForInsert, TfEditCookie, ULONG, BOOL*)
    ZAVU_UNUSED_METHOD(GetGravity, TfGravity*, TfGravity*)
    ZAVU_UNUSED_METHOD(SetGravity, TfEditCookie, TfGravity, TfGravity)
    ZAVU_UNUSED_METHOD(Clone, ITfRange**)
    ZAVU_UNUSED_METHOD(GetContext, ITfContext**)

private:
    // No reference: one that a fault strands must not keep the editor's window open.
    Context* m_context;
    TextSpan m_span;
};

}  // namespace

// Read-write access is 6 and includes the read bit, 2. A session granted 6 may therefore read as
// well, while one granted 2 fails the write test, as 2 & 6 is not 6. Between sessions the access
// is 0, so a kept cookie opens nothing.
bool Context::isLocked(TfEditCookie cookie, DWORD access) const {
    return cookie == m_cookie && (m_access & access) == access;
}

HRESULT Context::runSession(const Request& request) {
    m_access = request.access;
    const HRESULT result = request.session->DoEditSession(++m_cookie);
    m_access = 0;
    return result;
}

void Context::runWaitingSessions() {
    while (m_quirk != Quirk::StallsSessions && !m_waiting.empty()) {
        // Copied and taken off the queue before it runs, because the session may queue another one
        // or have the queue cleared. The copy keeps the session alive meanwhile. What is queued
        // during the loop still runs in it, and the quirk is looked at again before each session.
        const Request request = m_waiting.front();
        m_waiting.pop_front();
        runSession(request);
    }
}

// The return value tells whether the request was accepted, `result` what became of the session:
// its own return value, queued or refused.
HRESULT Context::RequestEditSession(TfClientId, ITfEditSession* session, DWORD flags,
                                    HRESULT* result) {
    if (!session || !result) return E_INVALIDARG;
    if (m_quirk == Quirk::RefusesAllSessions) return *result = E_FAIL;

    // Keeps the read and write bits and drops the synchronous one: flags of 7 give an access of 6.
    const DWORD access = flags & TF_ES_READWRITE;
    if (!(flags & TF_ES_SYNC)) {
        m_waiting.push_back({session, access});
        // With no window given, the message goes to the calling thread's own queue. It carries no
        // request; that stays in m_waiting.
        PostMessageW(nullptr, kSessionWaitingMessage, 0, 0);
        *result = kSessionQueued;
    } else if (m_quirk == Quirk::RefusesSyncSessions || m_quirk == Quirk::StallsSessions) {
        *result = kSynchronousLockRefused;
    } else {
        *result = runSession({session, access});
    }
    return S_OK;
}

HRESULT Context::GetSelection(TfEditCookie cookie, ULONG, ULONG count, TF_SELECTION* selection,
                              ULONG* fetched) {
    if (count == 0 || !selection || !fetched) return E_INVALIDARG;
    *fetched = 0;
    // The count is already 0 here, so a caller without the lock sees that it got no selection.
    if (!isLocked(cookie, TF_ES_READ)) return TF_E_NOLOCK;
    *fetched = 1;
    selection->style = {TF_AE_END, FALSE};
    // A new range starts with no references and handOut adds one, so the caller's Release deletes
    // it.
    return handOut(new Range(this, m_editor.selection()), &selection->range);
}

HRESULT Context::SetSelection(TfEditCookie cookie, ULONG count, const TF_SELECTION* selection) {
    if (count != 1 || !selection) return E_INVALIDARG;
    if (!isLocked(cookie, TF_ES_READWRITE)) return TF_E_NOLOCK;
    // The cast holds only for ranges made here, such as those from GetSelection.
    m_editor.select(static_cast<Range*>(selection->range)->span());
    return S_OK;
}

// The input method asks only about the selection, so every range is answered with the caret.
HRESULT Context::GetTextExt(TfEditCookie cookie, ITfRange*, RECT* rect, BOOL* clipped) {
    if (!rect || !clipped) return E_INVALIDARG;
    if (!isLocked(cookie, TF_ES_READ)) return TF_E_NOLOCK;
    if (m_quirk == Quirk::FailsGetTextExt) return E_FAIL;
    // Comes after the lock check, so the fault strikes only within a running session, in the
    // middle of the service's own call.
    if (m_quirk == Quirk::FaultsInGetTextExt) raiseAccessViolation();
    *rect = m_quirk == Quirk::HasNoTextExtent ? RECT{} : m_editor.caretRect();
    *clipped = FALSE;
    return S_OK;
}

}  // namespace zavu::host
