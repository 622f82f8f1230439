#pragma once

namespace zavu::host {

// The ways in which the host can act as a difficult application.
enum class Quirk {
    None,
    RefusesSyncSessions,  // Answers S_OK, with the refusal in the session's result.
    StallsSessions,       // The same, and runs no other session until the quirk is lifted.
    RefusesAllSessions,
    HasNoContext,
    FailsSetText,
    FailsGetTextExt,
    HasNoTextExtent,     // Answers S_OK and a rectangle of zeros.
    FaultsInGetTextExt,  // Raises an access violation.
    SkipsKeyTest,        // Calls OnKeyDown whatever OnTestKeyDown answered.
    TrustsKeyTest,       // Drops a key that OnTestKeyDown claimed, whatever OnKeyDown answers.
    HidesInjectedKeys,   // Offers the key sink only the keys of the simulated typist.
};

}  // namespace zavu::host
