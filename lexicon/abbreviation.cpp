/*
 * Turns a string of initials into fuller spellings by cutting it into tokens and trying likely
 * vowels after each. The cut is made once; then expandAbbreviation alternates between writing out
 * the current choices and having nextCombination step them. All choices start at 0, so the first
 * spelling is the text itself. The tokens are views into that text.
 */
#include "lexicon/abbreviation.h"

#include <algorithm>

#include "base/text.h"

namespace zavu {
namespace {

// Six n's would give 3^6 = 729 spellings. The 256 kept are the 243 with the first n bare and 13
// with ni in front.
constexpr std::size_t kMaxSpellings = 256;

bool isInitial(char c) {
    return isOneOf(c, "bpmfdtnlgkhjqxrzcsyw");
}

// The letters that may follow an initial inside a token.
bool isJoining(char c) {
    // The r is also an initial. After another initial it joins, so gr is one token.
    return isOneOf(c, "aeioruv");
}

bool startsWithRetroflex(std::string_view text) {
    return text.size() >= 2 && isOneOf(text[0], "zcs") && text[1] == 'h';
}

std::size_t tokenLength(std::string_view text) {
    if (startsWithRetroflex(text) && text.size() > 2 && (isInitial(text[2]) || text[2] == '\'')) {
        return 2;
    }
    if (isInitial(text[0]) && text.size() > 1 && !isJoining(text[1])) return 1;
    // The search starts at the second character, so a token is never empty and splitInitials comes
    // to an end. The text itself must not be empty.
    const auto next = std::find_if(text.begin() + 1, text.end(), [](char c) {
        return c == '\'' || c == ' ' || (isInitial(c) && !isJoining(c));
    });
    return static_cast<std::size_t>(next - text.begin());
}

// The vowels that most often follow an initial.
std::string_view likelyVowels(std::string_view initial) {
    if (initial.size() == 2 && startsWithRetroflex(initial)) return "u";
    // A stem that already has its vowels gets no more.
    if (initial.size() != 1) return "";
    if (isOneOf(initial[0], "nl")) return "iu";
    if (isOneOf(initial[0], "bpmjqx")) return "i";
    return isOneOf(initial[0], "dtgkhrzcs") ? "u" : "";
}

// Spelled as it stands, or with one of `vowels` between its stem and the erhua r, if any.
struct Token {
    std::string_view stem;
    std::string_view vowels;
    bool erhua = false;
    // 0 adds no vowel; n adds vowels[n - 1].
    std::size_t choice = 0;

    void appendTo(std::string& spelling) const {
        spelling += stem;
        if (choice > 0) spelling += vowels[choice - 1];
        if (erhua) spelling += 'r';
    }
};

std::vector<Token> splitInitials(std::string_view text) {
    std::vector<Token> tokens;
    while (!text.empty()) {
        std::string_view stem = text.substr(0, tokenLength(text));
        text.remove_prefix(stem.size());
        const bool erhua = stem.size() > 1 && stem.back() == 'r';
        // The r goes before the vowels are looked up, as only the bare g of gr gets its u, which
        // gives gr and gur.
        if (erhua) stem.remove_suffix(1);
        tokens.push_back({stem, likelyVowels(stem), erhua});
    }
    return tokens;
}

// Counts like an odometer, the last token fastest; false after the last combination.
bool nextCombination(std::vector<Token>& tokens) {
    for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
        if (token->choice < token->vowels.size()) {
            ++token->choice;
            return true;
        }
        // A token that has used up its vowels starts again and the one before it steps: zgu is
        // followed by zug.
        token->choice = 0;
    }
    return false;
}

}  // namespace

std::vector<std::string> expandAbbreviation(std::string_view text) {
    std::vector<std::string> spellings;
    if (text.empty()) return spellings;
    std::vector<Token> tokens = splitInitials(text);
    do {
        std::string& spelling = spellings.emplace_back();
        spelling.reserve(text.size() + tokens.size());
        for (const Token& token : tokens) token.appendTo(spelling);
    } while (spellings.size() < kMaxSpellings && nextCombination(tokens));
    return spellings;
}

}  // namespace zavu
