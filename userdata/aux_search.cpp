#include <algorithm>
#include <ranges>
#include <utility>

#include "lexicon/spelling.h"
#include "userdata/aux_dict.h"
#include "userdata/keep_best.h"

namespace zavu {
namespace {

bool codeMatches(std::string_view code, std::string_view query, bool exact) {
    return !code.empty() && (exact ? code == query : code.starts_with(query));
}

bool codeMatchesWithoutDigits(std::string_view code, std::string_view query, bool exact) {
    std::size_t matched = 0;
    for (const char c : code) {
        if (isAsciiDigit(c)) continue;
        if (matched == query.size()) return !exact;
        if (c != query[matched++]) return false;
    }
    return matched > 0 && matched == query.size();
}

// A few typed strokes are taken to mean a simple character: at most twice as many strokes.
bool strokeCountFits(int strokes, std::size_t typed) {
    if (strokes < 1) return true;
    const std::size_t most = typed >= 1 && typed <= 4 ? 2 * typed : 99;
    return std::cmp_greater_equal(strokes, typed) && std::cmp_less_equal(strokes, most);
}

bool entryMatches(const AuxEntry& entry, std::string_view query, bool exact) {
    if (entry.hasDigitKind()) {
        return codeMatches(entry.code, query, exact) && strokeCountFits(entry.number, query.size());
    }
    const auto matches = [&](std::string_view code) {
        return codeMatches(code, query, exact) || codeMatchesWithoutDigits(code, query, exact);
    };
    return matches(entry.code) || matches(entry.code2);
}

// Takes the tone off the front of the code; 0 when there is none. A tone key that begins the next
// syllable is not one.
int takeTone(std::string_view& code, std::string_view nextSyllable) {
    if (code.empty()) return 0;
    int tone = 0;
    if (isAsciiDigit(code[0])) {
        tone = code[0] - '0';
    } else if (nextSyllable.empty() || !code.starts_with(nextSyllable)) {
        tone = toneFromKey(code[0]);
    }
    if (tone > 0) code.remove_prefix(1);
    return tone;
}

template <typename Positions, typename Accept>
std::vector<AuxEntry> mostFrequentOf(const AuxEntryTable& entries, const Positions& positions,
                                     std::size_t limit, Accept accept) {
    struct Match {
        int frequency;
        std::size_t position;
    };
    std::vector<Match> matches;
    for (const std::size_t position : positions) {
        const AuxEntry entry = entries[position];
        if (accept(entry)) matches.push_back({entry.frequency, position});
    }
    keepBest(matches, limit, [](const Match& a, const Match& b) {
        return a.frequency != b.frequency ? a.frequency > b.frequency : a.position < b.position;
    });
    std::vector<AuxEntry> results;
    for (const Match& match : matches) results.push_back(entries[match.position]);
    return results;
}

}  // namespace

ToneCodeMatch matchToneCode(std::string_view code, std::span<const std::string> syllables,
                            std::span<const int> tones) {
    if (syllables.empty()) return ToneCodeMatch::None;
    bool conflict = false;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        if (syllables[i].empty() || !code.starts_with(syllables[i])) return ToneCodeMatch::None;
        code.remove_prefix(syllables[i].size());
        const bool isLast = i + 1 == syllables.size();
        const int tone = takeTone(code, isLast ? std::string_view{} : syllables[i + 1]);
        const int wanted = i < tones.size() ? tones[i] : 0;
        conflict |= tone > 0 && wanted > 0 && tone != wanted;
    }
    if (!code.empty()) return ToneCodeMatch::None;
    return conflict ? ToneCodeMatch::ToneConflict : ToneCodeMatch::Match;
}

void sortAuxEntriesByFrequency(std::vector<AuxEntry>& entries) {
    std::ranges::stable_sort(entries, std::greater{}, &AuxEntry::frequency);
}

std::vector<AuxEntry> AuxDict::search(std::string_view query, std::size_t limit, bool exact) const {
    const auto accept = [&](const AuxEntry& entry) { return entryMatches(entry, query, exact); };
    // What was rescued from a damaged file has no index.
    if (query.empty() || m_index.empty()) {
        return mostFrequentOf(m_entries, std::views::iota(std::size_t{0}, size()), limit, accept);
    }
    return mostFrequentOf(m_entries, m_index.candidatesFor(query), limit, accept);
}

std::vector<AuxEntry> AuxDict::matchSyllables(std::span<const std::string> syllables,
                                              std::span<const int> tones, std::size_t limit) const {
    if (syllables.empty()) return {};
    return mostFrequentOf(m_entries, m_index.candidatesFor(syllables[0]), limit,
                          [&](const AuxEntry& entry) {
                              ToneCodeMatch match = matchToneCode(entry.code, syllables, tones);
                              if (match == ToneCodeMatch::None)
                                  match = matchToneCode(entry.code2, syllables, tones);
                              return match == ToneCodeMatch::Match;
                          });
}

}  // namespace zavu
