#include <cstdint>
#include <vector>

#include "lexicon/index_image.h"
#include "tests/fuzz/typing.h"
#include "tests/support/fixture_dict.h"

namespace zavu {
namespace {

// The seeds are the index that build_index makes of these words: keys of every kind, a few that
// share a prefix, and entries shared between keys.
constexpr std::string_view kWords = R"(
    中     zhong1           90   f  1
    重     zhong4           95   a  4
    众     zhong4o          20   n  o
    花儿   hua1r            30   n  r
    你     ni3              200  r
    好     hao3             150  a
    中国   zhong1-guo2      200  ns
    中国人 zhong1-guo2-ren2 250  n
    人民   ren2-min2        150  n
    你好   ni3-hao3         150  v
)";

const MainDict& words() {
    static const MainDict dict = [] {
        MainDict loaded;
        loaded.load(scratchFolder().write("lanwxingy.dic", fixtureDict(kWords)));
        return loaded;
    }();
    return dict;
}

bool inside(const std::vector<char>& image, const void* first, std::size_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(image.data());
    const auto at = reinterpret_cast<std::uintptr_t>(first);
    return at >= begin && size <= image.size() && at - begin <= image.size() - size;
}

// An image that is taken keeps every key inside itself and names only entries of the words.
void readEveryKey(const std::vector<char>& image) {
    const IndexTables tables = tablesOfImage({image.data(), image.size()});
    require(inside(image, tables.slots.data(), tables.slots.size_bytes()));
    for (const auto keys : {tables.sortedKeys, tables.characterKeys}) {
        require(inside(image, keys.data(), keys.size_bytes()));
        for (const IndexKey& key : keys) {
            require(inside(image, key.text().data(), key.text().size()));
            require(inside(image, key.entries().data(), key.entries().size_bytes()));
            for (const EntryIndex entry : key.entries())
                require(entry >= 0 && entry < std::ssize(words().entries()));
        }
    }
}

}  // namespace
}  // namespace zavu

// Sealed as the builder seals an image, since a file that was damaged on purpose can carry a
// fitting checksum.
void zavu::fuzzOne(std::string_view bytes) {
    std::vector<char> image(bytes.begin(), bytes.end());
    sealImage(image, words().entries());
    if (isImageOf({image.data(), image.size()}, words().entries())) readEveryKey(image);

    scratchFolder().write("lanwxingy.idx", {image.data(), image.size()});
    InputState state;
    state.dicts.loadMainDict(scratchFolder() / "lanwxingy.dic");
    for (const InputMode mode : {InputMode::Quanpin, InputMode::Shuangpin}) {
        useSettings(state, {.mode = mode});
        for (const char* keys : {"zhongguoren", "zg", "huar", "nihaop"}) typeAndRead(state, keys);
    }
}
