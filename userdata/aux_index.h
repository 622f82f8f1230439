#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "userdata/aux_entry.h"

namespace zavu {

// What is known about an auxiliary dictionary's codes: which entries to look at for a query, and
// what kind of codes they are.
class AuxIndex {
public:
    AuxIndex() = default;
    explicit AuxIndex(const AuxEntryTable& entries);

    bool empty() const { return m_buckets.empty(); }
    bool hasDigitKinds() const { return m_hasDigitKinds; }
    bool hasToneCodes() const { return m_hasToneCodes; }

    // In ascending order, every entry with a code that, with or without its digits, shares the
    // first two characters of the prefix (or its only one), and perhaps a few others.
    std::span<const std::uint32_t> candidatesFor(std::string_view prefix) const;

private:
    void addCode(std::string_view code, std::uint32_t position);
    void addUnder(std::string_view prefix, std::uint32_t position);

    std::vector<std::vector<std::uint32_t>> m_buckets;
    bool m_hasDigitKinds = false;
    bool m_hasToneCodes = false;
};

}  // namespace zavu
