#include "engine/list_modes.h"
#include "tests/fuzz/fuzz_target.h"
#include "userdata/aux_dict.h"

// The reader tells the binary form from the text form by the bytes, so this covers both.
void zavu::fuzzOne(std::string_view bytes) {
    const Path file = scratchFolder().write("recognition.txt", bytes);
    AuxDict dict;
    dict.load(file);
    for (const char* code : {"h", "hs", "apple", "maix"}) recognitionHasResults(dict, code);

    AuxDict imported;
    imported.importFromFile(file);
    for (const char* name : {"copy.dic", "copy.txt"}) {
        const Path copy = scratchFolder() / name;
        // A dictionary never saves over a file that it has not read.
        std::filesystem::remove(copy);
        if (imported.save(copy)) AuxDict().load(copy);
    }
}
