#include "tests/fuzz/fuzz_target.h"
#include "userdata/user1_dict.h"

void zavu::fuzzOne(std::string_view bytes) {
    const Path file = scratchFolder().write("user1.dic", bytes);
    User1Dict imported;
    imported.importFromFile(file);
    imported.search("qm", 50);

    User1Dict dict;
    dict.load(file);
    if (dict.empty()) return;
    const std::size_t phrases = dict.size();
    dict.recordUse(std::string(dict.entries().front().codes.front()));

    User1Dict reread;
    reread.load(file);
    require(reread.size() == phrases);
}
