#pragma once

#include <windows.h>

#include <msctf.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/com/com_object.h"
#include "service/synthesized_input.h"

namespace zavu {

// The application's focused document, reached through the framework. No composition is ever
// started in it: it only receives finished text.
class Document {
public:
    explicit Document(SynthesizedInput& fallback) : m_fallback(fallback) {}
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document() { detach(); }

    // The framework keeps the thread manager alive until it deactivates the text service.
    void attach(ITfThreadMgr* threadMgr, TfClientId clientId);
    // Drops the texts that still wait for their edit session.
    void detach();

    ITfThreadMgr* threadMgr() const { return m_threadMgr; }
    TfClientId clientId() const { return m_clientId; }

    // Replaces the selection with the text, now or when the application allows it. An application
    // that never will gets it as keystrokes. Texts arrive in the order given.
    void insert(std::string_view text);
    // The extent of the selection on the screen; nothing while texts are on their way.
    std::optional<RECT> readCaretRect();

private:
    class InsertSession;

    ComPtr<ITfContext> getFocusContext() const;
    void commitTextViaTSF(std::string_view text, ITfContext& context);
    HRESULT requestSession(ITfContext& context, ITfEditSession& session, DWORD flags) const;

    SynthesizedInput& m_fallback;
    ITfThreadMgr* m_threadMgr = nullptr;
    TfClientId m_clientId = 0;
    // Owned by the framework; each takes itself off the list when it runs or is thrown away.
    std::vector<InsertSession*> m_pendingCommits;
};

}  // namespace zavu
