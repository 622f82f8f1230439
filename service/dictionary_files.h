#pragma once

#include <string_view>

#include "engine/input_state.h"

namespace zavu {

// Loads the word list unless it is loaded, and every other dictionary whose file has changed.
void loadDictionaries(Dictionaries& dicts);
// Loads the auxiliary dictionaries that come from the file of this stem.
void loadAuxDict(Dictionaries& dicts, std::string_view stem);

}  // namespace zavu
