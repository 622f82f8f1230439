#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavu {

inline constexpr std::size_t kMaxUser1Codes = 4;

// A custom phrase.
struct User1Entry {
    std::vector<std::string> codes;  // In lower case.
    std::string text;                // May span lines.
    std::string preview;             // One short line, for lists.
    int weight = 0;                  // Grows with every use.
    int baseWeight = 0;              // The weight when loaded or last edited.

    bool operator==(const User1Entry&) const = default;
};

User1Entry makeUser1Entry(std::vector<std::string> codes, std::string_view text, int weight);
std::string previewText(std::string_view text);
// 1 to 30 ASCII letters or digits.
bool isValidUser1Code(std::string_view code);
// Puts one to four valid codes in lower case; false for any other list.
bool normalizeUser1Codes(std::vector<std::string>& codes);

}  // namespace zavu
