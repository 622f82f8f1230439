/*
 * Maps a dictionary file, reads its records in place after a fixed header, pairs them with a key
 * index, and writes the same layout.
 */
#include "lexicon/main_dict.h"

#include <cstring>

namespace zavu {
namespace {

constexpr std::string_view kMagic = "ZAVU";
constexpr std::size_t kHeaderSize = 60;
constexpr std::size_t kCountOffset = 8;

}  // namespace

bool MainDict::load(const Path& path) {
    // Comes first, so that a failed load also leaves the dictionary empty and changes the version.
    unload();
    MappedFile view(path);
    const std::string_view bytes = view.bytes();
    if (bytes.size() < kHeaderSize || !bytes.starts_with(kMagic)) return false;

    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + kCountOffset, sizeof count);
    const std::string_view records = bytes.substr(kHeaderSize);
    // A count of 1000 with room for 990 whole records gives 990 entries.
    const std::span entries(reinterpret_cast<const DictEntry*>(records.data()),
                            std::min<std::size_t>(count, records.size() / sizeof(DictEntry)));
    m_keyIndex = KeyIndex(entries, MappedFile(indexPathOf(path)));
    m_entries = entries;
    // Keeps alive the mapping that the entries point into.
    m_view = std::move(view);
    return true;
}

void MainDict::unload() {
    // Saved because the assignment below resets it to 0.
    const std::uint64_t version = m_version;
    *this = MainDict();
    m_version = version + 1;
}

Path indexPathOf(Path dictionary) {
    return dictionary.replace_extension(".idx");
}

std::string serializeMainDict(std::span<const DictEntry> entries) {
    std::string bytes(kMagic);
    // Fills the header after the magic with zero bytes, of which only the count is then
    // overwritten.
    bytes.resize(kHeaderSize);
    const auto count = static_cast<std::uint32_t>(entries.size());
    std::memcpy(bytes.data() + kCountOffset, &count, sizeof count);
    return bytes.append(reinterpret_cast<const char*>(entries.data()), entries.size_bytes());
}

}  // namespace zavu
