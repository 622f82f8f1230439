#pragma once

#include "engine/bottom/panel_rows.h"
#include "engine/input_state.h"

// Both lists hold only words longer than the input, the user's own first.
namespace zavu {

// Words that begin with the typed syllables, or with the initials of an input that ends in some.
void addQuanpinLongWords(const InputState& state, PanelRows& rows);
// Words that begin with the initials of the input.
void addQuanpinAbbreviations(const InputState& state, PanelRows& rows);

}  // namespace zavu
