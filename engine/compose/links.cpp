/*
 * Scores how naturally one word of a composition follows the word before it. `linkBonus` runs the
 * rules of `kLinkRules` over a `Link` and adds up the bonuses of those that hold, so the order of
 * the table has no effect. The rules look at tags, text and syllable counts, and several also hold
 * back when the dictionary has a single word for the syllables of both. No state is kept, and a
 * pair that matches no rule scores 0.
 */
#include "engine/compose/links.h"

#include "engine/compose/span_words.h"

namespace zavu {
namespace {

constexpr std::string_view composePronouns[] = {"我", "你", "他", "她", "它", "您", "咱", "俺"};
constexpr std::string_view composeDegreeWords[] = {"极", "透", "死", "坏", "很"};
constexpr std::string_view kTimeAndPlaceTags[] = {"t", "s", "f", "ns", "nt"};
constexpr std::string_view kProperNounTags[] = {"ns", "nr", "nz", "nt", "nc"};
constexpr std::string_view kPlural = "们";
constexpr std::string_view kDurative = "着";
constexpr std::uint32_t kRareJointFrequency = 30;

// The plural ending is cut off first, so 我们 is looked up as 我. A lone 们 leaves an empty text,
// which is none of the pronouns.
bool isPersonalPronoun(std::string_view text) {
    if (text.ends_with(kPlural)) text.remove_suffix(kPlural.size());
    return contains(composePronouns, text);
}

bool isNumberOrMeasure(const LinkedWord& word) {
    return word.tag == "m" || word.tag == "q";
}

bool surnameAndName(const Link& link) {
    return link.previous.tag == "r1" && (link.word.tag == "r2" || link.word.tag == "nc");
}
bool numeralAndMeasure(const Link& link) {
    return link.previous.tag == "m" && link.word.tag == "q";
}
// The None check matters: without it, a word of no class would pass as an equal after any word
// that is not a conjunction. A joint word blocks the bonus only from a frequency of 30 upwards.
bool secondConjunct(const Link& link) {
    return link.conjoined != WordClass::None && wordClassOf(link.word.tag) == link.conjoined &&
           (!link.joint || link.joint->frequency() < kRareJointFrequency);
}
bool prepositionAndPlace(const Link& link) {
    return link.previous.tag == "p" && contains(kTimeAndPlaceTags, link.word.tag);
}
// A joint word means that the dictionary has the two as one entry, so the split reading earns
// nothing here.
bool nounAndDirection(const Link& link) {
    return (link.previous.tag == "n" || link.previous.tag == "s") && link.word.tag == "f" &&
           !link.joint;
}
bool attributeAndDe(const Link& link) {
    return link.previous.tagBeginsWith("afns") && link.word.text == "的";
}
bool leadInAndNoun(const Link& link) {
    return (link.previous.tagBeginsWith("av") || isNumberOrMeasure(link.previous)) &&
           link.word.isNominal() && !contains(kProperNounTags, link.word.tag) && !link.joint;
}
bool deAndNoun(const Link& link) {
    return link.previous.text == "的" && link.word.isNominal();
}
bool verbAndPronoun(const Link& link) {
    return link.previous.tagBeginsWith("v") && link.word.tagBeginsWith("r") &&
           isPersonalPronoun(link.word.text);
}
// The tag must be exactly "r", so words tagged r1 or r2 do not pass, whatever their text.
bool pronounAndNoun(const Link& link) {
    return link.previous.tag == "r" && isPersonalPronoun(link.previous.text) &&
           link.word.isNominal() && !link.joint;
}
bool adverbAndPredicate(const Link& link) {
    return link.previous.tag == "d" && link.word.tagBeginsWith("av");
}
bool adverbialAndDi(const Link& link) {
    return link.previous.tagBeginsWith("zd") && link.word.text == "地";
}
// A joint word such as 看着 that itself ends in 着 cancels the bonus. Without a joint word the text
// is empty, which ends in nothing, so the bonus stands.
bool verbAndZhe(const Link& link) {
    if (!link.previous.tagBeginsWith("v") || link.word.text != kDurative) return false;
    const std::string_view joint = link.joint ? link.joint->wordText() : "";
    return joint == kDurative || !joint.ends_with(kDurative);
}
// A verb may follow at any length, a word of another class only from two syllables on.
bool afterDurativeVerb(const Link& link) {
    return link.previous.tagBeginsWith("v") && link.previous.text.ends_with(kDurative) &&
           (link.word.tagBeginsWith("v") || link.word.syllables >= 2);
}
bool adjectiveAndDegree(const Link& link) {
    return link.previous.tagBeginsWith("a") && contains(composeDegreeWords, link.word.text);
}
bool predicateAndBu(const Link& link) {
    return link.previous.tagBeginsWith("vab") && link.word.text == "不";
}
bool deAndComplement(const Link& link) {
    return link.previous.text == "得" && link.word.isManner();
}
bool leAndQuantity(const Link& link) {
    return link.previous.text == "了" && isNumberOrMeasure(link.word);
}
bool predicateAndLe(const Link& link) {
    return link.previous.tagBeginsWith("va") && link.word.text == "了";
}
bool predicateAndJiLe(const Link& link) {
    return link.previous.tagBeginsWith("va") && link.word.text == "极了";
}
// Only the text is compared, not the tag, and only for the last word of the input.
bool finalParticle(const Link& link) {
    return link.endsInput && isModalParticle(link.word.text);
}

struct LinkRule {
    bool (*holds)(const Link&);
    float bonus;
};

// Bonuses stack. If 笑着, tagged v, is followed by a two-syllable word tagged n and there is no
// joint word, both `leadInAndNoun` and `afterDurativeVerb` hold, which gives 120 + 200 = 320.
constexpr LinkRule kLinkRules[] = {
    {surnameAndName, 150},       // 王 老师
    {numeralAndMeasure, 200},    // 三 公斤
    {secondConjunct, 200},       // 老师和 学生
    {prepositionAndPlace, 200},  // 在 北京
    {nounAndDirection, 200},     // 桌子 上
    {attributeAndDe, 200},       // 美丽 的
    {leadInAndNoun, 120},        // 买 苹果
    {deAndNoun, 200},            // 的 朋友
    {verbAndPronoun, 200},       // 喜欢 你们
    {pronounAndNoun, 200},       // 我 朋友
    {adverbAndPredicate, 200},   // 非常 高兴
    {adverbialAndDi, 200},       // 悄悄 地
    {verbAndZhe, 150},           // 微笑 着
    {afterDurativeVerb, 200},    // 笑着 说
    {adjectiveAndDegree, 200},   // 高兴 极
    {predicateAndBu, 120},       // 喜欢 不
    {deAndComplement, 200},      // 得 漂亮
    {leAndQuantity, 200},        // 了 三
    {predicateAndLe, 100},       // 完成 了
    {predicateAndJiLe, 200},     // 高兴 极了
    {finalParticle, 150},        // 走 吧
};

}  // namespace

// Only the first letter counts, so ns and nr are nouns as much as n is. An empty tag has no first
// letter to read and must be ruled out before `front()`.
WordClass wordClassOf(std::string_view tag) {
    if (tag.starts_with('v')) return WordClass::Verb;
    if (tag.starts_with('a')) return WordClass::Adjective;
    return !tag.empty() && isOneOf(tag.front(), "fns") ? WordClass::Noun : WordClass::None;
}

float linkBonus(const Link& link) {
    float bonus = 0;
    for (const LinkRule& rule : kLinkRules) {
        if (rule.holds(link)) bonus += rule.bonus;
    }
    return bonus;
}

}  // namespace zavu
