#include "service/document.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"

namespace zavu {
namespace {

struct SelectionRange {
    HRESULT result = S_OK;
    ULONG fetched = 0;
    ComPtr<ITfRange> range;  // Null when the selection cannot be read.
};

SelectionRange readSelection(ITfContext& context, TfEditCookie cookie) {
    SelectionRange read;
    TF_SELECTION selection{};
    read.result = context.GetSelection(cookie, TF_DEFAULT_SELECTION, 1, &selection, &read.fetched);
    if (SUCCEEDED(read.result) && read.fetched > 0) *read.range.GetAddressOf() = selection.range;
    return read;
}

// Leaves the caret after the text.
bool replaceSelection(ITfContext& context, TfEditCookie cookie, const std::string& text) {
    const auto [selected, fetched, range] = readSelection(context, cookie);
    if (!range) {
        debugLog("DoEditSession: GetSelection failed hr=0x%08lx fetched=%lu", selected, fetched);
        return false;
    }
    const std::wstring units = toWide(text);
    const HRESULT set = range->SetText(cookie, 0, units.c_str(), static_cast<LONG>(units.size()));
    if (SUCCEEDED(set) && SUCCEEDED(range->Collapse(cookie, TF_ANCHOR_END))) {
        const TF_SELECTION caret = {range.Get(), {TF_AE_NONE, FALSE}};
        context.SetSelection(cookie, 1, &caret);
    }
    debugLog("DoEditSession: insert '%s' hrSel=0x%08lx hrSet=0x%08lx", text.c_str(), selected, set);
    return SUCCEEDED(set);
}

class CaretSession final : public ComObject<ITfEditSession> {
public:
    explicit CaretSession(ITfContext& context)
        : ComObject(IID_ITfEditSession), m_context(&context) {}

    std::optional<RECT> caretRect() const { return m_caretRect; }

    STDMETHODIMP DoEditSession(TfEditCookie cookie) override {
        auto [result, fetched, range] = readSelection(*m_context.Get(), cookie);
        ComPtr<ITfContextView> view;
        RECT rect{};
        if (range) result = m_context->GetActiveView(view.GetAddressOf());
        if (view) {
            BOOL clipped = FALSE;
            result = view->GetTextExt(cookie, range.Get(), &rect, &clipped);
            // Text that is not on the screen is reported as a success, with all sides at zero.
            const RECT notShown{};
            if (SUCCEEDED(result) && !EqualRect(&rect, &notShown)) m_caretRect = rect;
        }
        debugLog("DoEditSession: locate hr=0x%lx valid=%d rect=(%ld,%ld-%ld,%ld)", result,
                 m_caretRect.has_value(), rect.left, rect.top, rect.right, rect.bottom);
        return S_OK;
    }

private:
    ComPtr<ITfContext> m_context;
    std::optional<RECT> m_caretRect;
};

}  // namespace

// One text on its way into one context. An edit cookie does not say whose it is, so only a session
// that carries its own context can be sure not to write into another.
class Document::InsertSession final : public ComObject<ITfEditSession> {
public:
    InsertSession(Document& document, ITfContext& context, std::string_view text)
        : ComObject(IID_ITfEditSession), m_document(&document), m_context(&context), m_text(text) {
        document.m_pendingCommits.push_back(this);
    }

    bool pending() const { return m_document != nullptr; }
    bool isFor(const ITfContext& context) const { return m_context.Get() == &context; }

    // A session that is withdrawn does nothing when it runs.
    void withdraw() {
        if (pending()) std::erase(std::exchange(m_document, nullptr)->m_pendingCommits, this);
    }

    STDMETHODIMP DoEditSession(TfEditCookie cookie) override {
        guarded([&] {
            if (pending() && !std::exchange(m_started, true)) insert(cookie);
        });
        withdraw();
        return S_OK;
    }

private:
    ~InsertSession() override {
        if (pending()) debugLog("DoEditSession: context gone, drop 1 pending commit(s)");
        withdraw();
    }

    void insert(TfEditCookie cookie) {
        if (replaceSelection(*m_context.Get(), cookie, m_text)) return;
        // Keystrokes go to whatever has the focus now, and the application may have deactivated
        // the text service from inside the calls above.
        if (!pending() || m_document->getFocusContext().Get() != m_context.Get()) return;
        debugLog("DoEditSession: TSF insert failed, fallback SendInput len=%zu",
                 toWide(m_text).size());
        m_document->m_fallback.commitTextViaSendInput(m_text);
    }

    Document* m_document;
    ComPtr<ITfContext> m_context;
    std::string m_text;
    bool m_started = false;
};

void Document::attach(ITfThreadMgr* threadMgr, TfClientId clientId) {
    m_threadMgr = threadMgr;
    m_clientId = clientId;
}

void Document::detach() {
    while (!m_pendingCommits.empty()) m_pendingCommits.back()->withdraw();
    attach(nullptr, 0);
}

void Document::insert(std::string_view text) {
    if (const ComPtr<ITfContext> context = getFocusContext()) {
        debugLog("commitText: TSF path ctx=%p tid=%lu queue=%zu", static_cast<void*>(context.Get()),
                 m_clientId, m_pendingCommits.size());
        commitTextViaTSF(text, *context.Get());
    } else {
        debugLog("commitText: no TSF context -> SendInput");
        m_fallback.commitTextViaSendInput(text);
    }
}

std::optional<RECT> Document::readCaretRect() {
    if (!m_pendingCommits.empty()) return std::nullopt;
    const ComPtr<ITfContext> context = getFocusContext();
    if (!context) return std::nullopt;

    const auto session = makeComObject<CaretSession>(*context.Get());
    const HRESULT result = requestSession(*context.Get(), *session.Get(), TF_ES_SYNC | TF_ES_READ);
    const RECT rect = session->caretRect().value_or(RECT{});
    debugLog("tryLocateCaretViaTSF: hr=0x%lx ok=%d rect=(%ld,%ld-%ld,%ld)", result,
             session->caretRect().has_value(), rect.left, rect.top, rect.right, rect.bottom);
    return session->caretRect();
}

ComPtr<ITfContext> Document::getFocusContext() const {
    ComPtr<ITfDocumentMgr> documents;
    ComPtr<ITfContext> context;
    if (m_threadMgr && SUCCEEDED(m_threadMgr->GetFocus(documents.GetAddressOf())) && documents) {
        documents->GetTop(context.GetAddressOf());
    }
    return context;
}

void Document::commitTextViaTSF(std::string_view text, ITfContext& context) {
    // A synchronous session would overtake the texts that wait.
    const bool othersWait = std::ranges::any_of(
        m_pendingCommits, [&](const InsertSession* other) { return other->isFor(context); });
    const auto session = makeComObject<InsertSession>(*this, context, text);
    if (!othersWait &&
        SUCCEEDED(requestSession(context, *session.Get(), TF_ES_SYNC | TF_ES_READWRITE))) {
        return;
    }
    if (!session->pending()) return;

    const HRESULT result = requestSession(context, *session.Get(), TF_ES_ASYNC | TF_ES_READWRITE);
    if (SUCCEEDED(result) || !session->pending()) return;

    debugLog("commitTextViaTSF: TSF edit session failed (hr=0x%08lx), fallback to SendInput",
             result);
    session->withdraw();
    m_fallback.commitTextViaSendInput(text);
}

HRESULT Document::requestSession(ITfContext& context, ITfEditSession& session, DWORD flags) const {
    // A host may refuse the lock and still return S_OK; the refusal is in `granted`.
    HRESULT granted = S_OK;
    const HRESULT result = context.RequestEditSession(m_clientId, &session, flags, &granted);
    debugLog("RequestEditSession: flags=0x%lx hr=0x%08lx hrSession=0x%08lx", flags, result,
             granted);
    return FAILED(result) ? result : granted;
}

}  // namespace zavu
