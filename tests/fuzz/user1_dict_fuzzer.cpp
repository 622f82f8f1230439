#include "tests/fuzz/fuzz_target.h"
#include "userdata/user1_dict.h"

void zavu::fuzzOne(std::string_view bytes) {
    const Path file = scratchFolder().write("user1.dic", bytes);
    User1Dict imported;
    imported.importFromFile(file);
    imported.search("qm", 50);

    User1Dict dict;
    dict.load(file);
    // Saved unchanged, a file that was read gives back every byte it had.
    const Path copy = scratchFolder() / "copy.dic";
    std::filesystem::remove(copy);
    if (dict.readWhole()) require(dict.save(copy) && readWholeFile(copy).bytes == bytes);
    dict.load(file);
    if (dict.empty()) return;
    const User1Entry& first = dict.entries().front();
    dict.recordUse(first.codes.front(), first.text);

    // The rewrite keeps the lines around the entries, and must keep every entry as it was.
    User1Dict reread;
    reread.load(file);
    require(reread.size() == dict.size());
    for (std::size_t i = 0; i < dict.size(); ++i) {
        const User1Entry& before = dict.entries()[i];
        const User1Entry& after = reread.entries()[i];
        require(after.codes == before.codes && after.text == before.text &&
                after.weight == before.weight);
    }
}
