#include "annotation/message_pump.h"

#include "annotation/key_injection.h"

namespace zavu {
namespace {

// A host that posts itself a message for each one handled never runs out of them.
constexpr DWORD kLongestDrainMs = 100;
constexpr int kShortPumpRounds = 30;

enum class Drained { Nothing, Messages, Quit };

Drained drainMessages() {
    Drained drained = Drained::Nothing;
    const DWORD start = GetTickCount();
    MSG message;
    while (GetTickCount() - start < kLongestDrainMs &&
           PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // It is meant for the host's own loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return Drained::Quit;
        }
        noteKeyMessage(message);
        asKeyAlone(message);
        TranslateMessage(&message);
        DispatchMessageW(&message);
        drained = Drained::Messages;
    }
    return drained;
}

}  // namespace

void pumpUntil(Pace pace, DWORD maxMs, const std::function<bool(const PumpRound&)>& done) {
    const DWORD start = GetTickCount();
    for (PumpRound round;; Sleep(static_cast<DWORD>(pace))) {
        const Drained drained = drainMessages();
        ++round.number;
        round.idleRounds = drained == Drained::Nothing ? round.idleRounds + 1 : 0;
        round.elapsedMs = GetTickCount() - start;
        if (drained == Drained::Quit || done(round) || round.elapsedMs >= maxMs) return;
    }
}

void pumpFor(DWORD ms, Pace pace) {
    pumpUntil(pace, ms, [](const PumpRound&) { return false; });
}

void pumpMessagesShort() {
    pumpUntil(Pace::Brisk, INFINITE,
              [](const PumpRound& round) { return round.number > kShortPumpRounds; });
}

void pumpOnce() {
    drainMessages();
}

}  // namespace zavu
