#pragma once

#include <windows.h>

#include <functional>

// The host handles the injected keys on the very thread that waits for them, so every wait
// dispatches the thread's messages. Each one is bounded, and ends when the host wants to quit.
namespace zavu {

// The pause between two looks, in milliseconds.
enum class Pace : DWORD { Eager = 1, Brisk = 2, Relaxed = 5 };

struct PumpRound {
    DWORD elapsedMs = 0;
    int number = 0;      // From 1.
    int idleRounds = 0;  // In a row, this one included, without a message.
};

void pumpUntil(Pace pace, DWORD maxMs, const std::function<bool(const PumpRound&)>& done);
void pumpFor(DWORD ms, Pace pace = Pace::Relaxed);
// About 60 ms.
void pumpMessagesShort();
// Only what is waiting now.
void pumpOnce();

}  // namespace zavu
