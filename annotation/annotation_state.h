#pragma once

#include <windows.h>

#include <unknwn.h>

#include <string>

#include "annotation/caret.h"

namespace zavu {

// What the key sink and the annotation writers tell each other.
struct AnnotationState {
    bool inKeyHandler = false;  // Queued output waits while this is set.

    bool rubyBusy = false;      // An output is being typed, and its keys come back as echoes.
    unsigned keyEchoCount = 0;  // Keys other than VK_PACKET seen while busy.
    int rubyEntersToPass = 0;   // Enter presses of the running output that are still to come.
    std::string deferredKeys;   // Letters that the user typed while busy, in lower case.

    bool afterRubyOutput = false;  // The latest text written was annotation.
    bool rubyReady = false;        // And the caret has not been moved since.
    bool rubyFromEnter = false;    // The user has pressed Enter since the last output.
    bool rubyGroupStarted = false;
};

// What the writers need of the text service.
struct AnnotationHost {
    // Holds the writer and its state. A reference is kept on it while messages are pumped.
    IUnknown* owner = nullptr;
    TsfCaretReader readCaretRect;
};

}  // namespace zavu
