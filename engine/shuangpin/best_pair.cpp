/*
 * Joins two words into one candidate when no single word covers the input. addBestPair cuts the
 * composition's readings into a left and a right part; a Split looks up words for both, lets each
 * side influence the choice of the other, and scores the pairings that survive. Names are then
 * lifted over ordinary pairs, and the top pairing goes to the front of the results. The
 * Composition must already say whether a whole word or a prefix word was found; it receives the
 * flag and the two scores that the later phrase and sentence stages read.
 */
#include <algorithm>
#include <optional>

#include "engine/result_filters.h"
#include "engine/shuangpin/pair_links.h"
#include "engine/shuangpin/pair_words.h"
#include "engine/shuangpin/stages.h"
#include "engine/shuangpin/suffix_letters.h"
#include "engine/word_fit.h"

namespace zavu::shuangpin {
namespace {

constexpr float kMinFrequency = 20;
constexpr float kStrongerPartWeight = 10;
constexpr float kNameBaseScore = 30;
constexpr float kNameFrequencyDivisor = 1000;
constexpr float kNameLead = 100;
// Pushes a name with an r2 on its left far below the other pairs, yet it can still win when it is
// the sole pairing.
constexpr float kGivenNameOnlyPenalty = -1000000;
constexpr float kTypedToneBonus = 200;
constexpr std::string_view kNameEndings[] = {"nc", "r2"};
constexpr std::string_view kPrepositionOrDirection[] = {"p", "f"};

struct AutoComposeCand {
    PairPart left;
    PairPart right;
    float score = 0;
    bool patternMatch = false;  // The pair is a name.
    // Kept apart from the score because liftNames overwrites the score and has to add this again.
    float patternBonus = 0;
};

// How many syllables the left word may take, in the order tried.
std::vector<int> leftLengths(int syllables) {
    // Three syllables are cut 2+1 and then 1+2. On equal scores the earlier pairing wins, since
    // max_element returns the first maximum.
    if (syllables == 3) return {2, 1};
    if (syllables == 2 || syllables == 4) return {1};
    // Without a cut addBestPair finds no pairings and leaves the results as they are.
    return {};
}

void replaceIfFound(PairPart& part, const PairPart* replacement) {
    if (replacement) part = *replacement;
}

// The pairings of one cut of the input.
class Split {
public:
    // The right keys start at offset leftLength, so that their words are matched against the
    // syllables that were typed there. The state is held by reference and must outlive the Split.
    Split(const InputState& state, const Composition& composition, int leftLength)
        : m_state(state),
          m_twins(composition.twinInitials, state.dicts.twinCodes),
          m_twinPenalty(fuzzyTwinPenalty(composition.twinInitials)),
          m_leftLength(leftLength),
          m_rightLength(composition.size() - leftLength),
          m_leftKeys(wordsOf(std::span(composition.allBases).first(leftLength), 0)),
          m_rightKeys(wordsOf(std::span(composition.allBases).subspan(leftLength), leftLength)) {}

    void addPairings(std::vector<AutoComposeCand>& pairings) const {
        // Asked over all right keys before a left word is chosen, because a place or time on the
        // right changes which left word is preferred.
        const bool beforePlace = std::ranges::any_of(m_rightKeys, [&](const KeyWords& words) {
            const PairPart* best = words.best();
            return best && best->syllables == m_rightLength && isPlaceOrTime(*best);
        });
        for (const KeyWords& leftWords : m_leftKeys) {
            const std::optional<PairPart> left = leftPart(leftWords, beforePlace);
            if (!left) continue;
            for (const KeyWords& rightWords : m_rightKeys) {
                const std::optional<PairPart> right = rightPart(rightWords, *left);
                if (!right || isJunk(*left, *right)) continue;
                AutoComposeCand pairing = {*left, *right};
                // This may swap either part, so the score has to be taken afterwards.
                fitPartsToEachOther(pairing, leftWords, rightWords);
                score(pairing);
                pairings.push_back(pairing);
            }
        }
    }

private:
    std::vector<KeyWords> wordsOf(std::span<const Readings> positions, std::size_t offset) const {
        std::vector<KeyWords> words;
        for (const std::string& key : joinReadings(positions, kMaxKeys)) {
            words.emplace_back(m_state, key, offset, static_cast<int>(positions.size()));
        }
        return words;
    }

    // Passes null through, so the result of a lookup made without a length can be handed in
    // directly.
    const PairPart* ifLeftLength(const PairPart* word) const {
        return word && word->syllables == m_leftLength ? word : nullptr;
    }

    // A user-created word is taken at once. Otherwise the best dictionary word of the left length
    // is the start, and the steps below may trade it for one of a more fitting class; a later step
    // sees the choice of the earlier ones.
    std::optional<PairPart> leftPart(const KeyWords& words, bool beforePlace) const {
        if (words.userCreated()) return *words.userCreated();
        const PairPart* best = words.best(m_leftLength);
        if (!best) return std::nullopt;
        PairPart left = *best;
        const auto isLocating = [&] {
            return left.tag == "p" || left.tag == "f" || left.tag == "s";
        };

        // The same text may also be listed as a given name. Taking that entry changes the tag to
        // r2, and with it the classes that rightPart looks for.
        const PairPart* givenName = ifLeftLength(words.bestOfClass("r2"));
        if (left.tag != "r1" && givenName && givenName->text == left.text) left = *givenName;
        if (left.tag.empty()) replaceIfFound(left, words.bestOfClass("m", m_leftLength));
        if (beforePlace && !isLocating()) {
            const PairPart* locating = words.bestOfFirstClass(kPrepositionOrDirection);
            // Class s is consulted when neither p nor f has a word. A p or f word of the wrong
            // length does not fall back to s; the left word then stays as it was.
            replaceIfFound(
                left, locating ? ifLeftLength(locating) : words.bestOfClass("s", m_leftLength));
        }
        // Comes last, so a word of class r also displaces a surname, given name or numeral chosen
        // above.
        if (left.tag != "r" && !isLocating()) {
            replaceIfFound(left, words.bestOfClass("r", m_leftLength));
        }
        return left;
    }

    // Unlike on the left, a dictionary word goes before a user-created one. The best word may have
    // any length at first, because a replacement by class can still bring the right one; the
    // length is checked on the final choice.
    std::optional<PairPart> rightPart(const KeyWords& words, const PairPart& left) const {
        const PairPart* best = words.best();
        if (!best) return words.userCreated() ? std::optional(*words.userCreated()) : std::nullopt;
        PairPart right = *best;
        replaceIfFound(right, words.bestOfFirstClass(classesAfter(left)));
        // For a single syllable, class f overrides even the class that suits the left word.
        if (m_rightLength == 1 && right.tag != "f")
            replaceIfFound(right, words.bestOfClass("f", 1));
        return right.syllables == m_rightLength ? std::optional(right) : std::nullopt;
    }

    // One part of sufficient frequency is enough: 5 with 300 stays, 5 with 19 goes.
    static bool isJunk(const PairPart& left, const PairPart& right) {
        return !left.isUserCreated() && !right.isUserCreated() && left.frequency < kMinFrequency &&
               right.frequency < kMinFrequency;
    }

    // A measure word asks for a numeral before it, and a title or given name for a surname.
    void fitPartsToEachOther(AutoComposeCand& pairing, const KeyWords& leftWords,
                             const KeyWords& rightWords) const {
        if (pairing.right.tag == "q" && pairing.left.tag != "m") {
            replaceIfFound(pairing.left, leftWords.bestOfClass("m", m_leftLength));
        }
        // A left part tagged r1 needs no second look, since rightPart has already asked for the
        // same classes after it.
        if (m_leftLength != 1 || pairing.left.tag == "r1") return;
        const PairPart* ending = rightWords.bestOfFirstClass(kNameEndings, m_rightLength);
        if (!ending) return;
        // The ending is taken even if no surname frequent enough turns up. The left part then
        // keeps its word, and the pair is scored as an ordinary one unless the tags still make a
        // name.
        pairing.right = *ending;
        const PairPart* surname = leftWords.bestOfClass("r1", 1);
        if (surname && surname->frequency >= kMinFrequency) pairing.left = *surname;
    }

    void score(AutoComposeCand& pairing) const {
        const PairPart& left = pairing.left;
        const PairPart& right = pairing.right;
        // A part that only a fuzzy twin spells weighs less, as it would alone.
        const float leftLoss = twinPenaltyOf(left, 0);
        const float rightLoss = twinPenaltyOf(right, m_leftLength);
        const float leftWeight = left.frequency - leftLoss;
        const float rightWeight = right.frequency - rightLoss;
        // The stronger part dominates: weights 100 and 5 give 1000 + 105 = 1105, while 60 and 60
        // give 600 + 120 = 720.
        pairing.score =
            std::max(leftWeight, rightWeight) * kStrongerPartWeight + leftWeight + rightWeight;
        // A pair with a user-created part keeps its plain weight, as the bonuses below depend on
        // tags and on a dictionary entry for the right part.
        if (left.isUserCreated() || right.isUserCreated()) return;
        if (isName(left, right)) {
            pairing.patternMatch = true;
            // With frequencies 4000 and 2000 a name scores 6 + 30 = 36, so it usually depends on
            // liftNames to pass ordinary pairs.
            pairing.patternBonus = left.tag == "r2" ? kGivenNameOnlyPenalty : 0;
            // Frequency hardly counts here, so a name spelled by a twin loses the points whole.
            pairing.score = (left.frequency + right.frequency) / kNameFrequencyDivisor +
                            pairing.patternBonus + kNameBaseScore - leftLoss - rightLoss;
        }
        pairing.score += linkBonus(left, right) + toneBonus(right);
    }

    // User-created parts are ruled out before the entry is looked up, and so carry no penalty.
    float twinPenaltyOf(const PairPart& part, int offset) const {
        const bool twin =
            !part.isUserCreated() && m_twins.spelledBy(m_state.dicts.mainDict.entryAt(part.entry),
                                                       static_cast<std::size_t>(offset));
        return twin ? m_twinPenalty : 0;
    }

    float toneBonus(const PairPart& right) const {
        // The typed tone is read at the first syllable of the right part; 0 means that none was
        // typed there.
        const int tone = toneAt(m_state.input.tones, static_cast<std::size_t>(m_leftLength));
        if (tone == 0) return 0;
        const DictEntry& entry = m_state.dicts.mainDict.entryAt(right.entry);
        float bonus = 0;
        for (int i = 0; i < entry.numSyllables(); ++i) {
            if (lastTone(entry.syllableCode(i)) == tone) bonus += kTypedToneBonus;
        }
        return bonus;
    }

    const InputState& m_state;
    FuzzyTwins m_twins;
    float m_twinPenalty;
    int m_leftLength;
    int m_rightLength;
    std::vector<KeyWords> m_leftKeys;
    std::vector<KeyWords> m_rightKeys;
};

// 0 when there is none or all are lower.
float highestScore(std::span<const AutoComposeCand> pairings, bool ofNames) {
    float highest = 0;
    for (const AutoComposeCand& pairing : pairings) {
        if (pairing.patternMatch == ofNames) highest = std::max(highest, pairing.score);
    }
    return highest;
}

// If the best ordinary pair has 1130, a name with 36 rises to 1230. Lifted names with an equal
// patternBonus end up level, so the earliest one wins. Names already above the ordinary pairs keep
// their score.
void liftNames(std::span<AutoComposeCand> pairings) {
    const float ordinary = highestScore(pairings, false);
    if (ordinary <= 0) return;
    for (AutoComposeCand& pairing : pairings) {
        if (pairing.patternMatch && pairing.score <= ordinary) {
            pairing.score = ordinary + kNameLead + pairing.patternBonus;
        }
    }
}

MatchResult candidateOf(const AutoComposeCand& pairing, int tier) {
    MatchResult candidate = {.entry = pairing.left.entry,
                             .rightEntry = pairing.right.entry,
                             .tier = tier,
                             .score = pairing.score,
                             .exact = true,
                             .composed = true};
    // The texts and pinyin of both parts are copied into strings that belong to the candidate.
    candidate.setOwn({.ownLeftText = std::string(pairing.left.text),
                      .ownLeftPinyin = std::string(pairing.left.userPinyin),
                      .ownRightText = std::string(pairing.right.text),
                      .ownRightPinyin = std::string(pairing.right.userPinyin),
                      .ownLeftSyllables = pairing.left.syllables,
                      .ownRightSyllables = pairing.right.syllables});
    return candidate;
}

// A whole word makes a pair needless unless a suffix letter follows it. An r suffix rules a pair
// out, and so does a vowel suffix after two or more syllables.
bool wantsPair(const Pipeline& run, const Composition& composition) {
    const char suffix = run.lastSylSuffix;
    if (composition.prefixWordAdded || (composition.hasWholeWord && !suffix)) return false;
    return suffix != 'r' && !(isVowelSuffix(suffix) && run.state.input.syllables.size() >= 2);
}

}  // namespace

void addBestPair(Pipeline& run, Composition& composition) {
    if (!wantsPair(run, composition)) return;
    std::vector<AutoComposeCand> pairings;
    for (const int leftLength : leftLengths(composition.size())) {
        Split(run.state, composition, leftLength).addPairings(pairings);
    }
    if (pairings.empty()) return;
    liftNames(pairings);

    // Has to follow liftNames, which changes the ranking.
    const AutoComposeCand& best = *std::ranges::max_element(pairings, {}, &AutoComposeCand::score);
    // Compositions that are not exact give way to the new pair; exact ones stay behind it.
    std::erase_if(run.results,
                  [](const MatchResult& result) { return result.composed && !result.exact; });
    // The tier counts the typed syllables, without the pending vowel that allBases may add as a
    // position.
    prependResults(run.results,
                   {candidateOf(best, static_cast<int>(run.state.input.syllables.size()))});
    composition.composedAdded = true;
    composition.bestPairScore = best.score;
    // Taken after the lift, so the phrases are measured against the raised name score.
    composition.bestNamePairScore = highestScore(pairings, true);
}

}  // namespace zavu::shuangpin
