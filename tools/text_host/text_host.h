#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/file.h"
#include "tools/text_host/editor.h"
#include "tools/text_host/framework.h"
#include "tools/text_host/service_library.h"

namespace zavu::host {

// An application with one editor open and the input method active in it.
class TextHost {
public:
    explicit TextHost(const Path& library, ControlKind control = ControlKind::Edit,
                      KeyPath keyPath = chosenKeyPath());
    TextHost(const TextHost&) = delete;
    TextHost& operator=(const TextHost&) = delete;
    ~TextHost();

    // Performs the gestures of the key notation, each to its end.
    void type(std::string_view keys);
    // Queues each part of the key notation a pause after the one before, from a thread of its own
    // as a keyboard does: each key arrives when it is struck, whatever the host is doing then, even
    // in the middle of the input method's own typing. Returns once the document has stopped
    // changing, as the input method may be waiting on a timer for a modifier to come up.
    void typeAhead(const std::vector<std::string>& parts, DWORD pauseMs);

    void activate();
    void deactivate();
    // Deactivates the text service and gives up the host's reference to it.
    void releaseService();

    const ServiceLibrary& library() const { return m_library; }
    ITfTextInputProcessor* service() const { return m_service.Get(); }
    Framework& framework() const { return *m_framework.Get(); }
    Editor& editor() const { return m_editor; }

private:
    struct Apartment {
        Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
        ~Apartment() { CoUninitialize(); }
    };

    Apartment m_apartment;
    ServiceLibrary m_library;
    ComPtr<Framework> m_framework;
    Editor& m_editor;
    ComPtr<ITfTextInputProcessor> m_service;
    DWORD m_activatedAt = 0;
};

}  // namespace zavu::host
