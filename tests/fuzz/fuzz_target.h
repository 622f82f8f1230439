#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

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

}  // namespace zavu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zavu::fuzzOne({reinterpret_cast<const char*>(data), size});
    return 0;
}
