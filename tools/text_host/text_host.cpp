/*
 * Opens an editor, activates the text service for it and feeds it keys. Keys are either performed
 * one gesture at a time on the calling thread or queued from a second thread while this one waits
 * and settles.
 */
#include "tools/text_host/text_host.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

#include "tools/text_host/desktop.h"
#include "tools/text_host/keyboard.h"

namespace zavu::host {
namespace {

constexpr TfClientId kClientId = 1;
// So soon after activation, the input method takes Shift for a leftover of the switch to it.
constexpr DWORD kShiftIgnoredMs = 1000;
constexpr DWORD kQuietDocumentMs = 400;
constexpr DWORD kPollMs = 10;

bool isShiftAlone(const Gesture& gesture) {
    return gesture.keys == std::vector<WORD>{VK_LSHIFT} ||
           gesture.keys == std::vector<WORD>{VK_RSHIFT};
}

}  // namespace

// Members are built in the header's order and destroyed in reverse, so COM outlasts them all and
// the service is released before the library asks whether it can unload.
TextHost::TextHost(const Path& library, ControlKind control, KeyPath keyPath)
    : m_library(library),
      m_framework(new Framework(keyPath, releasesShown())),
      m_editor(m_framework->openEditor(control)),
      m_service(m_library.createService()) {
    settle();
    activate();
}

TextHost::~TextHost() {
    releaseService();
}

void TextHost::type(std::string_view keys) {
    for (const Gesture& gesture : parseKeyNotation(keys)) {
        if (isShiftAlone(gesture)) {
            std::ignore =
                waitUntil([&] { return GetTickCount() - m_activatedAt > kShiftIgnoredMs; });
        }
        perform(gesture);
    }
}

void TextHost::typeAhead(const std::vector<std::string>& parts, DWORD pauseMs) {
    std::atomic<bool> typedAll = false;
    std::thread typist([&] {
        for (const std::string& part : parts) {
            // Comparing addresses finds the first part even if a later one has the same text.
            if (&part != &parts.front()) Sleep(pauseMs);
            queueKeys(part);
        }
        typedAll = true;
    });
    const bool typed = waitUntil([&] { return typedAll.load(); });
    // Joined before the throw, because destroying a joinable std::thread ends the program.
    typist.join();
    if (!typed) throw std::runtime_error("the typist was not done in time");

    std::string document = m_editor.text();
    // Each change restarts the quiet period: one at 300 ms moves the end to 700 ms.
    for (DWORD since = GetTickCount(); GetTickCount() - since < kQuietDocumentMs;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
        settle();
        if (std::string now = m_editor.text(); now != document) {
            document = std::move(now);
            since = GetTickCount();
        }
    }
}

void TextHost::activate() {
    m_service->Activate(m_framework.Get(), kClientId);
    m_activatedAt = GetTickCount();
    settle();
}

void TextHost::deactivate() {
    m_service->Deactivate();
}

void TextHost::releaseService() {
    // The pointer is null after the first release, so the destructor does nothing more if a caller
    // has already released the service.
    if (m_service) deactivate();
    m_service.Reset();
}

}  // namespace zavu::host
