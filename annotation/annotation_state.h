#pragma once

#include <windows.h>

#include <unknwn.h>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "annotation/caret.h"
#include "annotation/key_injection.h"

namespace zavu {

// What the key sink and the annotation writers tell each other.
struct AnnotationState {
    bool inKeyHandler = false;  // Queued output waits while this is set.
    KeyOriginReader keyOrigins;
    // The keystroke being handled. A framework that hands keys over from a keyboard hook hands it
    // over again to any message loop that runs meanwhile, such as that of an output written at
    // once.
    std::optional<KeyStroke> strokeInHand;

    bool rubyBusy = false;      // An output is being typed, and its keys come back as echoes.
    unsigned keyEchoCount = 0;  // The writer's own keys, other than VK_PACKET, seen while busy.
    // The writer is at work: outputs are being typed, or the keys held back are typed again.
    bool writing = false;
    // Keys that the user typed while the writer was at work, in order. They are typed again once
    // it has finished, so that typing ahead gives what typing slowly would.
    std::vector<HeldKey> heldKeys;
    unsigned replayedKeysSeen = 0;  // So that each key typed again waits for the one before.

    bool afterRubyOutput = false;  // The latest text written was annotation.
    bool rubyReady = false;        // And the caret has not been moved since.
    bool rubyFromEnter = false;    // The user has pressed Enter since the last output.
    bool rubyGroupStarted = false;

    // Whether a key of that origin has to wait for the writer. A key that is typed again goes
    // through unless another output has begun meanwhile.
    bool holdsBack(KeyOrigin origin) const {
        if (origin == KeyOrigin::Replay) return rubyBusy;
        return origin == KeyOrigin::User && (writing || !heldKeys.empty());
    }
};

// What the writers need of the text service.
struct AnnotationHost {
    // Holds the writer and its state. A reference is kept on it while messages are pumped.
    IUnknown* owner = nullptr;
    TsfCaretReader readCaretRect;
    // Puts text into the document as any commit does, without annotation.
    std::function<void(std::string_view)> commitText;
};

}  // namespace zavu
