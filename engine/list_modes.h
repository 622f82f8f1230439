#pragma once

#include <string>
#include <string_view>

#include "engine/input_state.h"

// Looking a code up in an auxiliary dictionary or the custom phrases instead of converting it.
namespace zavu {

// Only the letters, digits, - and / of the typed keys, in lower case.
std::string normalizeLookupCode(std::string_view keys);

// Whether a recognition key finds anything for a normalised code.
bool recognitionHasResults(const AuxDict& dict, std::string_view code);
// The best match that a quick commit writes at once; empty when there is none.
std::string speedCommitText(const Dictionaries& dicts, RecognitionTarget target,
                            std::string_view code);

// Fill `lookup`'s title and rows and the bottom panel for the current code. The candidate list
// becomes a single header, whose text is the first special text; the results follow it there.
void listAuxResults(InputState& state);
void listCustomPhrases(InputState& state);

}  // namespace zavu
