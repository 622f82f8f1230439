#include "tools/text_host/text_host.h"

#include <tuple>

#include "tools/text_host/desktop.h"
#include "tools/text_host/keyboard.h"

namespace zavu::host {
namespace {

constexpr TfClientId kClientId = 1;
// So soon after activation, the input method takes Shift for a leftover of the switch to it.
constexpr DWORD kShiftIgnoredMs = 1000;

bool isShiftAlone(const Gesture& gesture) {
    return gesture.keys == std::vector<WORD>{VK_LSHIFT} ||
           gesture.keys == std::vector<WORD>{VK_RSHIFT};
}

}  // namespace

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

void TextHost::activate() {
    m_service->Activate(m_framework.Get(), kClientId);
    m_activatedAt = GetTickCount();
    settle();
}

void TextHost::deactivate() {
    m_service->Deactivate();
}

void TextHost::releaseService() {
    if (m_service) deactivate();
    m_service.Reset();
}

}  // namespace zavu::host
