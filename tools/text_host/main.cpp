// A small editor with the input method active.
//
//     text_host DLL                      for a person to type in
//     text_host DLL KEYS SCREENSHOT      types the keys, saves a picture and prints the document
//
// ZAVU_HOST_KEY_PATH=keyboard-hook hands the keys to the input method from a keyboard hook.
// ZAVU_HOST_KEY_RELEASES=hidden shows it the presses of keys only.
// ZAVU_HOST_TYPIST_PAUSE=MS types each gesture of KEYS that many milliseconds after the one before,
// from a thread of its own as a keyboard does, without waiting for the editor.
// ZAVU_HOST_CONTROL=rich-edit opens a rich edit control instead of an EDIT.
// ZAVU_HOST_SIZE=WIDTHxHEIGHT sizes the window, and ZAVU_HOST_WRAP=off keeps each line whole.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/system.h"
#include "base/text.h"
#include "tools/text_host/desktop.h"
#include "tools/text_host/key_notation.h"
#include "tools/text_host/text_host.h"

namespace zavu::host {
namespace {

void runUntilClosed() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void typeAndReport(TextHost& host, std::string_view keys, const Path& screenshot) {
    if (const std::string pause = environmentValue("ZAVU_HOST_TYPIST_PAUSE"); !pause.empty()) {
        const auto gestures = splitKeyNotation(keys);
        host.typeAhead(std::vector<std::string>(gestures.begin(), gestures.end()),
                       parseInteger<unsigned short>(pause));
    } else {
        host.type(keys);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    std::puts(host.editor().text().c_str());
    if (!saveScreenshot(screenshot))
        throw std::runtime_error("cannot save " + pathText(screenshot));
}

}  // namespace
}  // namespace zavu::host

int wmain(int argc, wchar_t** argv) try {
    if (argc != 2 && argc != 4) throw std::invalid_argument("expected DLL [KEYS SCREENSHOT]");
    const auto control = zavu::environmentValue("ZAVU_HOST_CONTROL") == "rich-edit"
                             ? zavu::host::ControlKind::RichEdit
                             : zavu::host::ControlKind::Edit;
    zavu::host::TextHost host(argv[1], control);
    if (argc == 2) {
        zavu::host::runUntilClosed();
    } else {
        zavu::host::typeAndReport(host, zavu::toUtf8(argv[2]), argv[3]);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "text_host: %s\n", error.what());
    return 1;
}
