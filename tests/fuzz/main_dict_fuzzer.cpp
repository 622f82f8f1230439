/*
 * Loads the input bytes as the main dictionary and types a few keys over it in both modes.
 */
#include "tests/fuzz/typing.h"

void zavu::fuzzOne(std::string_view bytes) {
    InputState state;
    state.dicts.loadMainDict(scratchFolder().write("lanwxingy.dic", bytes));
    for (const InputMode mode : {InputMode::Quanpin, InputMode::Shuangpin}) {
        useSettings(state, {.mode = mode});
        for (const char* keys : {"nixnini", "nn"}) typeAndRead(state, keys);
    }
}
