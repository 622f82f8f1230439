#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

// Include it once in each fuzzer, and define fuzzOne.
namespace zavu {

void fuzzOne(std::string_view bytes);

inline const TempFolder& scratchFolder() {
    static const TempFolder folder;
    return folder;
}

inline void require(bool holds) {
    if (!holds) std::abort();
}

// The bytes of the one file that was kept aside in the scratch folder because it could not be
// read; it is gone afterwards, so that the next input finds the names free.
inline std::string takeFileKeptAside() {
    std::vector<Path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(scratchFolder().path())) {
        if (pathText(entry.path().filename()).find(".unreadable-") != std::string::npos) {
            kept.push_back(entry.path());
        }
    }
    require(kept.size() == 1);
    std::string bytes = readWholeFile(kept.front()).bytes;
    std::filesystem::remove(kept.front());
    return bytes;
}

}  // namespace zavu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zavu::fuzzOne({reinterpret_cast<const char*>(data), size});
    return 0;
}
