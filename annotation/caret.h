#pragma once

#include <windows.h>

#include <functional>
#include <optional>

// Where the caret of the focused control is, in screen coordinates. Both readers run other people's
// code, so a fault or an exception inside them only means that there is no answer.
namespace zavu {

// The text extent of the focused context's selection, read in an edit session. A hardware fault
// abandons the call without running its destructors: it must leave behind no state that a later
// edit session would act on.
using TsfCaretReader = std::function<std::optional<RECT>()>;

// The caret's left and bottom.
std::optional<POINT> locateCaretViaUIASafe();
// The selection's right and bottom.
std::optional<POINT> tryLocateCaretViaTSFSafe(const TsfCaretReader& readCaretRect);

// Writes the end of the focused document to the debug log, while that is on.
void logDocumentTail(const char* tag);

}  // namespace zavu
