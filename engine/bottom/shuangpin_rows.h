#pragma once

#include "engine/bottom/panel_rows.h"
#include "engine/input_state.h"

namespace zavu {

// Words whose initials are the typed keys or, where those are not wanted or there are none, words
// that go on beyond the typed syllables. The user's own words come last.
void addShuangpinRows(const InputState& state, PanelRows& rows);

}  // namespace zavu
