/*
 * Holds the grammar by which two words suit each other, judged by their tags, texts and
 * frequencies. While a pair is being built, classesAfter names the classes to look for on the
 * right of a given left word; once both words are fixed, isName and linkBonus rate the result. The
 * functions keep no state, and the tables are constant.
 */
#include "engine/shuangpin/pair_links.h"

#include <initializer_list>

namespace zavu::shuangpin {
namespace {

using Part = const PairPart&;

constexpr std::size_t kCharacterBytes = 3;
constexpr std::string_view kAfterSurname[] = {"nc", "r2"};
constexpr std::string_view kAfterGivenName[] = {"r3"};
constexpr std::string_view kAfterNumeral[] = {"q", "n"};
// Serves both classesAfter and isPlaceOrTime, so a change here affects the choice of words as well
// as the bonus after a preposition.
constexpr std::string_view kPlacesAndTimes[] = {"t", "s", "ns", "nt", "f"};
constexpr std::string_view kAfterManner[] = {"d"};
constexpr std::string_view kAfterPronoun[] = {"n"};

bool isAmong(std::string_view text, std::initializer_list<std::string_view> texts) {
    return contains(texts, text);
}

bool tagBeginsWith(Part word, std::string_view letters) {
    // An untagged word has no first letter, so emptiness must be tested first.
    return !word.tag.empty() && isOneOf(word.tag.front(), letters);
}

bool isNominal(Part word) {
    return word.tag.starts_with('n') || word.tag == "s";
}

bool isCommonNoun(Part word) {
    // The tags n and s pass, while ns or nt count as nominal but not as common nouns.
    return isNominal(word) && !isAmong(word.tag, {"ns", "nr", "nz", "nt", "nc"});
}

bool isPredicate(Part word) {
    return tagBeginsWith(word, "av");
}

bool isQuantity(Part word) {
    return word.tag == "m" || word.tag == "q";
}

// These four are followed by class d where other words tagged r are followed by n.
bool isMannerPronoun(Part word) {
    return word.tag == "r" && isAmong(word.text, {"这样", "那样", "这么", "那么"});
}

bool isLong(Part word) {
    // Common Chinese characters take three bytes in UTF-8, so this means more than one character:
    // 着 is not long, 看着 is.
    return word.text.size() > kCharacterBytes;
}

struct Link {
    float bonus;
    bool (*holds)(Part left, Part right);
};

// The rules are independent and their bonuses add up, so their order does not matter, but a new
// rule may stack on an old one.
constexpr Link kLinks[] = {
    {1600, [](Part l, Part r) { return l.tag == "m" && r.tag == "q"; }},
    {800, [](Part l, Part r) { return l.tag == "p" && isPlaceOrTime(r); }},
    {800, [](Part l, Part r) { return r.tag == "f" && (l.tag == "s" || l.tag == "f"); }},
    {200,
     [](Part l, Part r) {
         // The noun needs at least a quarter of the right word's frequency: 100 before 400 passes,
         // 100 before 401 does not.
         return r.tag == "f" && l.tag.starts_with('n') && l.frequency * 4 >= r.frequency;
     }},
    {800, [](Part l, Part r) { return isCommonNoun(r) && (isPredicate(l) || isQuantity(l)); }},
    {400,
     [](Part l, Part r) {
         // The length tests keep out a bare 着. The right word may be a verb of any length, or else
         // needs more than one character.
         return l.syllables >= 2 && isLong(l) && l.text.ends_with("着") &&
                (r.tag.starts_with('v') || isLong(r));
     }},
    {800, [](Part l, Part r) { return l.tag == "u" && isNominal(r); }},
    {800, [](Part l, Part r) { return l.tag.starts_with('v') && r.tag.starts_with('r'); }},
    {800, [](Part l, Part r) { return r.tag.starts_with('d') && isMannerPronoun(l); }},
    {800, [](Part l, Part r) { return l.tag == "d" && isPredicate(r); }},
    {800,
     [](Part l, Part r) {
         return l.tag.starts_with('a') && isAmong(r.text, {"极", "透", "死", "坏", "很"});
     }},
    {800, [](Part l, Part r) { return isPredicate(l) && r.text == "极了"; }},
    {600,
     [](Part l, Part r) {
         return isPredicate(l) && isAmong(r.text, {"不", "得"});
     }},
    {800, [](Part l, Part r) { return l.tag.starts_with('v') && isQuantity(r); }},
    {600, [](Part l, Part r) { return l.tag.starts_with('v') && r.text == "了"; }},
    {600,
     [](Part, Part r) {
         // Looks at the right word alone, so these particles earn the bonus after any left word.
         return isAmong(r.text, {"吧", "呢", "吗", "啊", "呀", "嘛"});
     }},
};

}  // namespace

std::span<const std::string_view> classesAfter(const PairPart& left) {
    if (left.tag == "r1") return kAfterSurname;
    if (left.tag == "r2") return kAfterGivenName;
    if (left.tag == "m") return kAfterNumeral;
    if (left.tag == "p") return kPlacesAndTimes;
    if (left.tag == "r") return isMannerPronoun(left) ? kAfterManner : kAfterPronoun;
    // For other tags there is no preferred class to ask for.
    return {};
}

bool isPlaceOrTime(const PairPart& word) {
    return contains(kPlacesAndTimes, word.tag);
}

bool isName(const PairPart& left, const PairPart& right) {
    // A surname makes a name with nc or r2 after it, a given name with r3.
    return (left.tag == "r1" || left.tag == "r2") && contains(classesAfter(left), right.tag);
}

// 看着 tagged v before 书本 tagged n meets two rules, 400 for the 着 and 800 for a common noun after a
// predicate, and gets 1200. Without a matching rule the bonus is 0.
float linkBonus(const PairPart& left, const PairPart& right) {
    float bonus = 0;
    for (const Link& link : kLinks) {
        if (link.holds(left, right)) bonus += link.bonus;
    }
    return bonus;
}

}  // namespace zavu::shuangpin
