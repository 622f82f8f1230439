#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavu {

struct Syllable {
    static constexpr int kNeutral = 0;

    std::string spelling;  // Standard, with v for ü.
    int tone = kNeutral;

    bool isNeutral() const { return tone == kNeutral; }
    bool operator==(const Syllable&) const = default;
};

// One syllable for each character of a word.
using Reading = std::vector<Syllable>;

// The 儿 of an erhua word, which is no syllable of its own.
inline const Syllable kErhua{"r"};

// Reads "Lǜ sè" and "lu:4 se4" alike. Nothing when a syllable cannot be typed.
std::optional<Reading> parseReading(std::string_view pinyin);

// As a dictionary slot holds it: xiang3 is fiang3.
std::string syllableCode(const Syllable& syllable);
// The slots of a word, with an erhua joined to the syllable before it.
std::vector<std::string> syllableCodes(const Reading& reading);

// The same for all readings that one typed input offers together, fuzzy initials included.
std::string homophoneKey(const Reading& reading);

// "lv4se4"
std::string numberedPinyin(const Reading& reading);
// "lǜ sè"
std::string markedPinyin(const Reading& reading);

}  // namespace zavu
