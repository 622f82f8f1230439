#include <algorithm>
#include <optional>

#include "base/text.h"
#include "tests/fuzz/fuzz_target.h"
#include "userdata/user_dict.h"

void zavu::fuzzOne(std::string_view bytes) {
    const Path file = scratchFolder().write("user_dict.txt", bytes);
    user_dict dict;
    dict.load(file);
    // What cannot be read is kept as it was, and learning goes on in a new file.
    if (dict.keptAside()) require(takeFileKeptAside() == bytes);
    const bool whole = dict.readWhole();
    // A word it adds goes after every line of the file, each as it stood.
    const std::optional<DecodedText> before = decodeText(bytes);
    const bool added = std::ranges::none_of(
        dict.entries(), [](const UserDictEntry& entry) { return entry.word == "新词"; });
    dict.learn("xin1ci2", "新词", kUserWordBaseFrequency);
    if (whole && added && before && !dict.keptAside()) {
        const std::optional<DecodedText> after = decodeText(readWholeFile(file).bytes);
        require(after && after->encoding == before->encoding &&
                after->text.starts_with(before->text));
    }
    dict.lookupPrefix("ni", 10);
    dict.displayList(5);
    dict.topMinFrequency(0.03);
    dict.decay(0.93);
    dict.learn("ni3hao3", "你好", kUserWordBaseFrequency);

    // A file that could not be read is never saved over.
    if (!whole) return require(readWholeFile(file).bytes == bytes);
    user_dict reread;
    reread.load(file);
    require(reread.entries() == dict.entries());

    // What the program wrote reads back as it was, byte for byte.
    const Path copy = scratchFolder() / "copy.txt";
    std::filesystem::remove(copy);
    require(reread.save(copy) && readWholeFile(copy).bytes == readWholeFile(file).bytes);
}
