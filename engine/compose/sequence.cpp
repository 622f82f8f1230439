/*
 * Finds the best way to cover the typed syllables with dictionary words by dynamic programming
 * over end positions. `SpanTable` supplies the candidate words of each run of syllables; `extend`
 * appends them to the best sequence that ends where the run begins, `follow` scores the result and
 * `offer` keeps it if it beats the sequence already stored for that end. The states point back to
 * their predecessors inside the two tables, and `resultOf` follows these pointers from the last
 * word to the first. Ends must be handled in ascending order, so that a state is final before
 * another one builds on it.
 */
#include "engine/compose/sequence.h"

#include <cmath>
#include <limits>

#include "engine/compose/links.h"
#include "engine/compose/span_words.h"

namespace zavu {
namespace {

constexpr std::size_t kMinPositions = 3;
constexpr float kWordPenalty = 80;
// From the third one-syllable word in a row, each costs `kSingleRunPenalty` more: a run of five
// loses 3 * 80 = 240 on top of the word penalties.
constexpr int kPenalisedSingleRun = 3;
constexpr float kSingleRunPenalty = 80;
constexpr float kConjunctionScoreBonus = 10;
constexpr std::uint32_t kConjunctionFrequencyBonus = 15;
constexpr float kClearLead = 100;
constexpr float kLeadOfLopsidedPath = 200;
constexpr std::string_view kComplementMarker = "得";

// The best sequence of words found so far that ends at one position.
struct ComposeState {
    const ComposeState* previous = nullptr;  // Null while no sequence ends here, and at the start.
    std::size_t wordBegin = 0;
    EntryIndex wordEntry = kNoEntry;
    float score = 0;
    int segments = 0;
    int singleRun = 0;
    WordClass conjunctionClass = WordClass::None;

    std::uint32_t maxFrequency = 0;
    std::uint32_t maxMultiFrequency = 0;
    // Content words are all but conjunctions, prepositions and particles.
    std::uint32_t maxContentFrequency = 0;
    // Starts out huge so that the first content word replaces it. While there is none, the maximum
    // is 0 and the sequence cannot count as lopsided.
    std::uint32_t minContentFrequency = std::numeric_limits<std::int32_t>::max();
    int minContentSyllables = 0;

    bool reached() const { return previous != nullptr; }

    void count(const LinkedWord& word, std::uint32_t frequency) {
        ++segments;
        singleRun = word.syllables == 1 ? singleRun + 1 : 0;
        maxFrequency = std::max(maxFrequency, frequency);
        if (word.syllables >= 2) maxMultiFrequency = std::max(maxMultiFrequency, frequency);
        // Function words have been counted for the segments and the overall maxima, but must not
        // affect `isLopsided`.
        if (word.tagBeginsWith("cpu")) return;
        maxContentFrequency = std::max(maxContentFrequency, frequency);
        if (frequency < minContentFrequency) {
            minContentFrequency = frequency;
            minContentSyllables = word.syllables;
        }
    }

    // A common word is carrying a rare one. Long words are rarer by nature.
    bool isLopsided() const {
        // With content frequencies of 500 and 40 a sequence is lopsided, as 500 > 40 * 10; if the
        // rarer word has three syllables, the bound is 800 and it is not. The 64-bit type keeps
        // the product from overflowing.
        const std::uint64_t tolerance = minContentSyllables >= 3 ? 20 : 10;
        return maxContentFrequency > minContentFrequency * tolerance;
    }
};

// Slots after the last one that offers a word of its own are not worth trying.
std::size_t alternativeCount(const ComposePath& path) {
    // If two slots hold the same entry and the rest are empty, the count ends at the first of the
    // two. A repeat that lies before a later distinct word is still tried.
    for (std::size_t count = kWordSlots; count > 0; --count) {
        const ComposeWord& word = path.slots[count - 1];
        const auto earlier = std::span(path.slots).first(count - 1);
        if (word.found() &&
            std::ranges::find(earlier, word.entry, &ComposeWord::entry) == earlier.end()) {
            return count;
        }
    }
    return 0;
}

// A function word counts as being as common as the best word of its sound.
ComposeWord alternativeOf(const ComposePath& path, WordSlot slot) {
    // Works on a copy, as the path in the table is shared by all sequences that reach this span.
    ComposeWord word = path[slot];
    if (slot == WordSlot::Conjunction) {
        word.score += kConjunctionScoreBonus;
        word.frequency += kConjunctionFrequencyBonus;
    } else if (slot != WordSlot::Noun && slot != WordSlot::Verb) {
        word.frequency = std::max(word.frequency, path[WordSlot::Best].frequency);
    }
    return word;
}

class Composer {
public:
    Composer(const MainDict& dict, std::span<const Readings> positions, std::span<const int> tones,
             std::span<const std::string_view> twinInitials)
        : m_dict(dict),
          m_size(positions.size()),
          m_spans(dict, positions, tones, twinInitials),
          m_main(m_size + 1),
          m_afterDe(m_size + 1) {}

    std::optional<MatchResult> compose() && {
        for (std::size_t end = 1; end <= m_size; ++end) {
            for (std::size_t begin = end - std::min(end, SpanTable::kMaxSpan); begin < end;
                 ++begin) {
                // The state at 0 is the empty start: it has no predecessor, so `reached()` is
                // false although sequences may begin there. Elsewhere an unreached state means
                // that no sequence ends at that position.
                if (begin == 0 || m_main[begin].reached()) extend(m_main[begin], {begin, end});
                if (m_afterDe[begin].reached()) extend(m_afterDe[begin], {begin, end});
            }
        }
        const ComposeState& plain = m_main.back();
        const ComposeState& withDe = m_afterDe.back();
        const bool endsWithDe =
            withDe.reached() && (!plain.reached() || withDe.score > plain.score);
        const ComposeState& last = endsWithDe ? withDe : plain;
        return last.reached() ? std::optional(resultOf(last)) : std::nullopt;
    }

private:
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    // Up to four syllables may each be a word of their own; beyond that the limit is 4 for five or
    // six syllables, 5 for seven and 8 for ten. Five syllables that can only be covered by five
    // single characters therefore give no result.
    int maxSegments() const {
        const int size = static_cast<int>(m_size);
        return size <= 4 ? size : std::max(size - 2, 4);
    }

    LinkedWord linked(EntryIndex entry) const { return LinkedWord(m_dict.entryAt(entry)); }

    WordClass classOf(EntryIndex entry) const {
        return entry >= 0 ? wordClassOf(m_dict.entryAt(entry).posTag()) : WordClass::None;
    }

    EntryIndex bestEntry(std::size_t begin, std::size_t end) const {
        return m_spans.at(begin, end)[WordSlot::Best].entry;
    }

    void extend(const ComposeState& from, Span span) {
        if (from.segments >= maxSegments()) return;
        const ComposePath& path = m_spans.at(span.begin, span.end);
        for (std::size_t i = 0, count = alternativeCount(path); i < count; ++i) {
            const auto slot = static_cast<WordSlot>(i);
            const bool isConjunction = slot == WordSlot::Conjunction;
            // At the start of the input no word comes before, so `joinsEquals` fails and the
            // conjunction slot is skipped.
            if (!path[slot].found() || (isConjunction && !joinsEquals(from, span.end))) continue;

            ComposeState state = follow(from, span, fitted(from, path, alternativeOf(path, slot)));
            // Set after `follow`, which still needs the class held by `from` for its bonus. The
            // class thus lasts for exactly one word after the conjunction.
            state.conjunctionClass = isConjunction ? classOf(from.wordEntry) : WordClass::None;
            offer(state, span);
        }
    }

    // The words before and after a conjunction are of one class.
    bool joinsEquals(const ComposeState& before, std::size_t after) const {
        const WordClass wanted = classOf(before.wordEntry);
        // The word after the conjunction is not chosen yet, so the best words of the next one and
        // two syllables stand in for it. At the end of the input there are none, and the
        // conjunction is refused.
        return wanted != WordClass::None && (classOf(bestEntry(after, after + 1)) == wanted ||
                                             classOf(bestEntry(after, after + 2)) == wanted);
    }

    // The word, or one of the same sound that the word before it calls for.
    ComposeWord fitted(const ComposeState& from, const ComposePath& path, ComposeWord word) const {
        // At the start there is no entry to look up for a previous word.
        if (!from.reached()) return word;
        const LinkedWord previous = linked(from.wordEntry);
        if (previous.text == kComplementMarker && path.complement.found()) {
            const LinkedWord next = linked(word.entry);
            const bool isResult = next.syllables == 1 && next.tagBeginsWith("v");
            // After 得 an adjective, descriptive, adverb or one-syllable verb may stay; anything
            // else of that sound gives way to the complement, which brings its own score and
            // frequency.
            if (!next.isManner() && !isResult) word = path.complement;
        }
        if (previous.tag == "m" && path.countedNoun.found() && !linked(word.entry).isNominal()) {
            word = path.countedNoun;
        }
        return word;
    }

    ComposeState follow(const ComposeState& from, Span span, const ComposeWord& word) const {
        const LinkedWord next = linked(word.entry);
        // Copying carries the running maxima and counts along, and `count` then updates them for
        // the new word.
        ComposeState state = from;
        // `from` must be an element of `m_main` or `m_afterDe`, not a local copy, as this pointer
        // is followed when the result is built.
        state.previous = &from;
        state.wordBegin = span.begin;
        state.wordEntry = word.entry;
        state.count(next, word.frequency);

        float bonus = state.singleRun >= kPenalisedSingleRun ? -kSingleRunPenalty : 0;
        if (from.reached()) {
            // Covers the syllables of the previous word and this one together. A run too long for
            // the table yields no entry, and so no joint word.
            const EntryIndex joint = bestEntry(from.wordBegin, span.end);
            bonus += linkBonus({.previous = linked(from.wordEntry),
                                .word = next,
                                .joint = joint >= 0 ? &m_dict.entryAt(joint) : nullptr,
                                .conjoined = from.conjunctionClass,
                                .endsInput = span.end == m_size});
        }
        // Each word costs 80, which favours fewer and longer words: 300 so far, a word of 150 and
        // a link bonus of 200 make 300 + 150 - 80 + 200 = 570.
        state.score = from.score + word.score - kWordPenalty + bonus;
        return state;
    }

    void offer(const ComposeState& state, Span span) {
        const bool isDe = m_dict.entryAt(state.wordEntry).wordText() == kComplementMarker;
        ComposeState& target = (isDe ? m_afterDe : m_main)[span.end];
        // Comparing addresses tells which table the predecessor is in. A sequence that has passed
        // through 得 just before this word must lead by 100 as well as win the comparison, unless
        // nothing is stored at this end yet.
        const bool followsDe = state.previous == &m_afterDe[span.begin];
        const bool wins = followsDe
                              ? state.score >= target.score + kClearLead && beats(state, target)
                              : beats(state, target);
        if (!target.reached() || wins) target = state;
    }

    // Scores alone decide between different numbers of words. With equal numbers, a balanced
    // newcomer replaces a lopsided rival outright, while a lopsided newcomer needs a lead of 200
    // over a balanced one. After that the frequencies are compared before the scores.
    bool beats(const ComposeState& state, const ComposeState& rival) const {
        if (state.segments != rival.segments) return state.score > rival.score;
        if (state.isLopsided() != rival.isLopsided()) {
            return rival.isLopsided() || state.score >= rival.score + kLeadOfLopsidedPath;
        }

        // Four syllables are usually two words, so that a common character proves little there.
        auto primary = &ComposeState::maxFrequency;
        auto secondary = &ComposeState::maxMultiFrequency;
        if (m_size == 4) std::swap(primary, secondary);
        if (state.*primary != rival.*primary) return state.*primary > rival.*primary;
        // With equal primary frequencies and scores of 500 and 560, the gap of 60 is close, so the
        // higher secondary frequency wins even with the lower score.
        const bool isClose = std::abs(state.score - rival.score) < kClearLead;
        if (isClose && state.*secondary != rival.*secondary) {
            return state.*secondary > rival.*secondary;
        }
        // On a full tie the sequence already stored stays.
        return state.score > rival.score;
    }

    // `last` must be reached, so that there is at least one word for `front()` and `back()`. The
    // walk ends at the start state, whose predecessor is null.
    MatchResult resultOf(const ComposeState& last) const {
        std::vector<ComposeSegment> words;
        for (const ComposeState* state = &last; state->reached(); state = state->previous) {
            words.push_back({state->wordEntry, m_dict.entryAt(state->wordEntry).numSyllables()});
        }
        std::ranges::reverse(words);

        MatchResult result{.entry = words.front().entry,
                           .rightEntry = words.back().entry,
                           .tier = static_cast<int>(m_size),
                           .score = last.score,
                           .composed = true};
        // The words are moved only now, after the first and last entries have been read from them.
        result.setOwn({.segments = std::move(words)});
        return result;
    }

    const MainDict& m_dict;
    // Members are initialised in the order of their declaration, so this must stay above the two
    // tables that are sized by it.
    std::size_t m_size;
    SpanTable m_spans;
    // By end position. Sequences that end in 得 compete apart: it only pays with the next word.
    std::vector<ComposeState> m_main;
    std::vector<ComposeState> m_afterDe;
};

}  // namespace

std::optional<MatchResult> composeMulti(const MainDict& dict, std::span<const Readings> positions,
                                        std::span<const int> tones,
                                        std::span<const std::string_view> twinInitials) {
    if (positions.size() < kMinPositions) return std::nullopt;
    return Composer(dict, positions, tones, twinInitials).compose();
}

}  // namespace zavu
