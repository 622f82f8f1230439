#include "userdata/aux_index.h"

#include <algorithm>

#include "lexicon/spelling.h"
#include "lexicon/syllable_code.h"

namespace zavu {
namespace {

// The low five bits tell the letters apart.
constexpr std::size_t kSlots = 32;
constexpr std::size_t kBuckets = kSlots + kSlots * kSlots;

std::size_t bucketOf(std::string_view prefix) {
    const auto slot = [&](std::size_t i) { return static_cast<unsigned char>(prefix[i]) % kSlots; };
    return prefix.size() == 1 ? slot(0) : kSlots + slot(0) * kSlots + slot(1);
}

bool hasDigit(std::string_view code) {
    return std::ranges::any_of(code, isAsciiDigit);
}

bool isSyllableWithToneKey(std::string_view code) {
    return code.size() >= 2 && isOneOf(code.back(), "vwxy5") &&
           isValidSyllable(code.substr(0, code.size() - 1));
}

}  // namespace

AuxIndex::AuxIndex(const AuxEntryTable& entries) {
    if (entries.size() == 0) return;
    m_buckets.resize(kBuckets);
    std::size_t withToneKey = 0;
    for (std::uint32_t position = 0; position < entries.size(); ++position) {
        const AuxEntry entry = entries[position];
        m_hasDigitKinds |= entry.hasDigitKind();
        withToneKey += isSyllableWithToneKey(entry.code) || isSyllableWithToneKey(entry.code2);
        for (const std::string_view code : {entry.code, entry.code2}) {
            addCode(code, position);
            if (!hasDigit(code)) continue;
            m_hasToneCodes = true;
            addCode(stripDigits(code), position);
        }
    }
    // Some English words look like a syllable and a tone key too, but never a quarter of them.
    m_hasToneCodes |= withToneKey * 4 >= entries.size();
}

void AuxIndex::addCode(std::string_view code, std::uint32_t position) {
    if (code.empty()) return;
    addUnder(code.substr(0, 1), position);
    addUnder(code, position);
}

void AuxIndex::addUnder(std::string_view prefix, std::uint32_t position) {
    std::vector<std::uint32_t>& bucket = m_buckets[bucketOf(prefix)];
    if (bucket.empty() || bucket.back() != position) bucket.push_back(position);
}

std::span<const std::uint32_t> AuxIndex::candidatesFor(std::string_view prefix) const {
    if (empty() || prefix.empty()) return {};
    return m_buckets[bucketOf(prefix)];
}

}  // namespace zavu
