#include "engine/input_state.h"

namespace zavu {

bool Dictionaries::loadMainDict(const Path& path) {
    engineLoaded = mainDict.load(path);
    return engineLoaded;
}

}  // namespace zavu
