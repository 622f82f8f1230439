#include "tests/fuzz/fuzz_target.h"
#include "userdata/user_dict.h"

void zavu::fuzzOne(std::string_view bytes) {
    const Path file = scratchFolder().write("user_dict.txt", bytes);
    user_dict dict;
    dict.load(file);
    dict.lookupPrefix("ni", 10);
    dict.displayList(5);
    dict.topMinFrequency(0.03);
    dict.decay(0.93);
    dict.learn("ni3hao3", "你好", kUserWordBaseFrequency);

    user_dict reread;
    reread.load(file);
    require(reread.entries() == dict.entries());
}
