#include <utility>

#include "engine/key_rules.h"
#include "engine/quanpin/stages.h"
#include "engine/result_filters.h"

namespace zavu {
namespace {

using Syllables = std::vector<std::string>;

// Every syllable with a fuzzy twin doubles the keys, so they end with the last one that is varied.
constexpr std::size_t kMaxFuzzyVariantSyllables = 3;
constexpr std::size_t kMaxFuzzyCombinationSyllables = 5;
constexpr std::string_view kCodeSuffixes = "oealrhspdz";
// The index spells w, x and y as u, fi and i, which also puts the words of x among those of f.
constexpr std::string_view kRespelledInitials = "wxyf";

template <typename Predicate>
bool anySyllable(const DictEntry& entry, std::size_t typedCount, Predicate holds) {
    for (int i = 0; i < entry.numSyllables() && std::cmp_less(i, typedCount); ++i) {
        if (holds(entry.syllableCode(i), static_cast<std::size_t>(i))) return true;
    }
    return false;
}

template <typename Predicate>
void keepWordsIf(const MainDict& dict, MatchList& results, Predicate wanted) {
    std::erase_if(results, [&](const MatchResult& result) {
        return !result.hasEntry() || !wanted(dict.entryAt(result.entry));
    });
}

// Keys have no boundaries: fangan finds both fan-gan and fang-an.
void sylBoundaryFilter(const MainDict& dict, MatchList& results, const Syllables& typed) {
    const auto differs = [&](std::string_view code, std::size_t i) {
        return !tonelessEquals(code, typed[i]);
    };
    removeWordsIf(dict, results, [&](const MatchResult& result, const DictEntry& entry) {
        return !result.composed && entry.numSyllables() >= 2 &&
               anySyllable(entry, typed.size(), differs);
    });
}

bool spellsWithAnySuffix(std::string_view code, std::string_view syllable) {
    const std::string letters = stripDigits(code);
    return letters == syllable ||
           (letters.size() == syllable.size() + 1 && letters.starts_with(syllable) &&
            isOneOf(letters.back(), kCodeSuffixes));
}

void sylMatchFilter(const MainDict& dict, MatchList& results, const Syllables& typed) {
    const auto differs = [&](std::string_view code, std::size_t i) {
        return !spellsWithAnySuffix(code, typed[i]);
    };
    removeWordsIf(dict, results, [&](const MatchResult&, const DictEntry& entry) {
        return std::cmp_equal(entry.numSyllables(), typed.size()) &&
               anySyllable(entry, typed.size(), differs);
    });
}

void strokeLetterFilter(const MainDict& dict, MatchList& results, char letter) {
    const auto endsWithLetter = [&](std::string_view code, std::size_t) {
        return code.ends_with(letter);
    };
    keepWordsIf(dict, results, [&](const DictEntry& entry) {
        return anySyllable(entry, DictEntry::kMaxSyllables, endsWithLetter);
    });
}

void qpToneMatchFilter(const MainDict& dict, MatchList& results, std::span<const int> tones) {
    const auto differs = [&](std::string_view code, std::size_t i) {
        return tones[i] > 0 && firstTone(code) != tones[i];
    };
    // A word longer than the syllables that are stored counts by its real length.
    keepWordsIf(dict, results, [&](const DictEntry& entry) {
        const int length =
            entry.hasUnstoredSyllables() ? entry.totalSyllables() : entry.numSyllables();
        return std::cmp_not_equal(length, tones.size()) ||
               !anySyllable(entry, tones.size(), differs);
    });
}

// A character has a record for its syllable with the tone and one for it without. A typed tone
// keeps the characters of the syllable in any tone.
void posStrokeFilter(const MainDict& dict, MatchList& results, const Syllables& typed) {
    keepWordsIf(dict, results, [&](const DictEntry& entry) {
        return entry.numSyllables() != 1 || contains(typed, stripDigits(entry.syllableCode(0)));
    });
}

// Without a tone only the record without one stays.
void dualMergeFilter(const MainDict& dict, MatchList& results, const Syllables& typed) {
    removeWordsIf(dict, results, [&](const MatchResult&, const DictEntry& entry) {
        return entry.numSyllables() == 1 && !contains(typed, entry.syllableCode(0));
    });
}

void altSegSylFilter(const MainDict& dict, MatchList& results, std::size_t count) {
    std::erase_if(results, [&](const MatchResult& result) {
        return !result.hasEntry() || std::cmp_not_equal(syllableCount(dict, result), count);
    });
}

// The syllables with z, c and s swapped for zh, ch and sh or back in every way, unchanged first.
std::vector<Syllables> fuzzyCombinations(const Syllables& syllables, std::size_t maxVaried) {
    std::vector<Syllables> combinations(1);
    for (std::size_t i = 0, varied = 0; i < syllables.size() && varied < maxVaried; ++i) {
        const std::string twin = fuzzyInitialVariant(syllables[i]);
        if (twin.empty()) {
            for (Syllables& combination : combinations) combination.push_back(syllables[i]);
            continue;
        }
        ++varied;
        for (Syllables& shorter : std::exchange(combinations, {})) {
            combinations.emplace_back(shorter).push_back(syllables[i]);
            combinations.emplace_back(std::move(shorter)).push_back(twin);
        }
    }
    return combinations;
}

class WordSearch {
public:
    WordSearch(Pipeline& run, const ParsedInput& parsed)
        : m_run(run),
          m_dict(run.dict()),
          m_results(run.results),
          m_parse(run.state.parse),
          m_parsed(parsed),
          m_syllables(parsed.decomposedSyllables) {}

    void run() {
        m_results = searchMainKey("");
        addFuzzyInitials();
        if (m_results.empty() && m_parse.parsedErhua) readRAsLetter();
        keepTypedBoundaries();
        addAlternativeSegmentations();
        addFuzzyCombinations();
        if (m_parsed.suffixLetter == 'r') appendResults(m_results, searchMainKey("r"));
        applySuffixLetter();
        if (m_parse.parsedHasTone) qpToneMatchFilter(m_dict, m_results, m_parse.parsedTones);
        keepCharactersAsTyped();
        addAlternativeReading();
    }

private:
    bool isWhole() const { return m_parsed.hasSyllables() && m_parsed.remainder.empty(); }
    bool isExactParse() const {
        return isWhole() || (m_parsed.hasSyllables() && m_parse.parsedErhua);
    }

    MatchList searchExactly(std::string_view key) const {
        return m_run.search(key, {.tone = m_parsed.singleTone});
    }

    MatchList searchMainKey(const std::string& tail) const {
        return isExactParse() ? searchExactly(m_parsed.joinedDecomposed + tail)
                              : searchLoosely(tail);
    }

    // The words that begin with the input and `tail`.
    MatchList searchLoosely(const std::string& tail) const {
        // The index has no y, w or x and reads liu as lü, so the typed letters would miss it.
        if (m_parsed.joinedDecomposed != m_parsed.joinedTyped) {
            return m_run.search(m_parsed.joinedDecomposed + tail,
                                {.tone = m_parsed.singleTone, .prefix = true});
        }
        std::string key = m_parsed.joinedTyped + tail;
        if (key.empty()) key = m_run.state.input.m_pinyinBuf;
        if (key.size() == 1 && isOneOf(key.front(), kRespelledInitials))
            return charactersBeginningWith(key.front());
        return m_run.search(
            key, {.tone = m_parsed.singleTone,
                  .prefix = true,
                  .expandInitials = true,
                  .raw = false,
                  .maxSyllables = m_parsed.hasSyllables() ? DictEntry::kMaxSyllables : 1});
    }

    MatchList charactersBeginningWith(char key) const {
        MatchList found =
            m_run.search(initialStringOfKey(key, false), {.prefix = true, .maxSyllables = 1});
        keepWordsIf(m_dict, found, [&](const DictEntry& entry) {
            return agreesOnFAndX(entry.syllableCode(0), key);
        });
        // The key stands for wo as much as for wu, which happens to be spelled like it.
        for (MatchResult& result : found) result.exact = false;
        return found;
    }

    void addFuzzyInitials() {
        if (!isExactParse()) return;
        const float penalty = twinPenalty();
        for (const Syllables& variant : fuzzyCombinations(m_syllables, kMaxFuzzyVariantSyllables)) {
            const std::string key = join(variant) + m_parsed.remainder;
            if (key == m_parsed.joinedDecomposed) continue;
            MatchList found = searchExactly(key);
            lowerScores(found, penalty);
            appendNewEntries(std::move(found));
        }
    }

    float twinPenalty() const { return fuzzyTwinPenalty(twinInitialsOf(m_syllables)); }

    // No word ends in the erhua, so the r begins the next syllable, like any other trailing letter.
    void readRAsLetter() {
        m_parse.parsedErhua = false;
        m_results = searchMainKey("");
    }

    void appendNewEntries(MatchList found) {
        // An entry has one whole key, so only the first word of a pair can come up twice.
        const auto isComposed = std::mem_fn(&MatchResult::composed);
        if (std::ranges::any_of(found, isComposed) || std::ranges::any_of(m_results, isComposed)) {
            std::erase_if(found, [&](const MatchResult& result) {
                return std::ranges::count(m_results, result.entry, &MatchResult::entry) > 0;
            });
        }
        appendResults(m_results, std::move(found));
    }

    void keepTypedBoundaries() {
        if (!isWhole()) return;
        sylBoundaryFilter(m_dict, m_results, m_syllables);
        if (m_syllables.size() >= 2 && !m_parsed.hasAltReading()) {
            sylMatchFilter(m_dict, m_results, m_syllables);
        }
    }

    void addAlternativeSegmentations() {
        const int mainCount = typedSyllableLimit(m_run);
        for (const Syllables& cut : m_parse.altSegmentations) {
            MatchList found = searchExactly(join(cut));
            sylMatchFilter(m_dict, found, cut);
            altSegSylFilter(m_dict, found, cut.size());
            if (std::cmp_not_equal(cut.size(), mainCount)) {
                for (const MatchResult& result : found) {
                    m_parse.altSegTexts.emplace_back(m_run.entryOf(result).wordText());
                }
            }
            appendResults(m_parsed.hasAltReading() ? m_wordsUsingSuffix : m_results,
                          std::move(found));
        }
    }

    void addFuzzyCombinations() {
        if (!isWhole()) return;
        const float penalty = twinPenalty();
        for (const Syllables& combination :
             fuzzyCombinations(m_syllables, kMaxFuzzyCombinationSyllables)) {
            if (combination == m_syllables) continue;
            MatchList found = searchExactly(join(combination));
            sylMatchFilter(m_dict, found, combination);
            lowerScores(found, penalty);
            appendResults(m_results, std::move(found));
        }
    }

    // When no word carries the letter, it was the beginning of the next syllable.
    void applySuffixLetter() {
        if (m_parsed.suffixLetter == 0) return;
        strokeLetterFilter(m_dict, m_results, m_parsed.suffixLetter);
        if (!m_results.empty() || !m_parsed.hasSyllables()) return;

        m_results = searchLoosely(std::string{m_parsed.suffixLetter});
        if (m_results.empty()) return;
        readSuffixLetterAsSyllable();
        m_parse.parsedHasRemainder = false;
    }

    void readSuffixLetterAsSyllable() {
        m_parse.parsedSyllables.push_back({m_parsed.suffixLetter});
        m_parse.parsedTones = m_parsed.suffixSyllableTones;
    }

    void keepCharactersAsTyped() {
        if (m_syllables.size() != 1 || m_parsed.suffixLetter != 0) return;
        Syllables typed{m_syllables.front()};
        if (std::string twin = fuzzyInitialVariant(typed.front()); !twin.empty()) {
            typed.push_back(std::move(twin));
        }
        if (m_parse.parsedHasTone) {
            posStrokeFilter(m_dict, m_results, typed);
        } else if (isWhole()) {
            dualMergeFilter(m_dict, m_results, typed);
        }
    }

    // The suffix letter as a syllable or the end of one: tiane is also 天鹅, and renge 人格.
    void addAlternativeReading() {
        if (!m_parsed.hasAltReading()) return;
        MatchList found = m_run.search(m_parsed.altReadingText);
        sylMatchFilter(m_dict, found, m_parsed.altReadingSyllables);
        appendResults(found, std::move(m_wordsUsingSuffix));
        if (found.empty()) return;
        prependResults(m_results, std::move(found));
        m_parse.parsedSyllables = m_parsed.typedSyllables;
        readSuffixLetterAsSyllable();
    }

    Pipeline& m_run;
    const MainDict& m_dict;
    MatchList& m_results;
    QuanpinParse& m_parse;
    const ParsedInput& m_parsed;
    const Syllables& m_syllables;  // Decomposed.
    MatchList m_wordsUsingSuffix;  // Of other cuts, in which the suffix letter is none.
};

}  // namespace

void searchQuanpinWords(Pipeline& run, const ParsedInput& parsed) {
    WordSearch(run, parsed).run();
}

void addWordsWithoutLastSyllable(Pipeline& run, const ParsedInput& parsed) {
    constexpr int kMaxWords = 9;
    const std::span syllables = parsed.decomposedSyllables;
    if (run.state.parse.parsedSyllables.size() < 3 || syllables.size() < 2) return;

    TextSet known;
    for (const MatchResult& result : run.results) {
        if (isPlainWord(result)) known.insert(run.entryOf(result).wordText());
    }
    const auto head = syllables.first(syllables.size() - 1);
    int added = 0;
    for (MatchResult& result : run.search(join(head))) {
        const DictEntry& entry = run.entryOf(result);
        // The search gives the pairs of another cut too, such as 鳕鱼按 for xue yuan.
        if (!isPlainWord(result) || std::cmp_not_equal(entry.numSyllables(), head.size()) ||
            !carriesTypedTones(entry, parsed.syllableTones)) {
            continue;
        }
        if (!known.insert(entry.wordText())) continue;
        run.results.push_back(std::move(result));
        if (++added == kMaxWords) break;
    }
}

void addFirstSyllableCharacters(Pipeline& run, const ParsedInput& parsed) {
    if (run.state.parse.parsedSyllables.size() < 2 || !parsed.hasSyllables()) return;
    // Typed flat, the tone may be one that only the twin has: suny for 顺.
    const int tone = toneAt(parsed.syllableTones, 0);
    const std::string syllable =
        stripDigits(tonedKey(run.dict().keyIndex(), parsed.decomposedSyllables.front(), tone));
    MatchList found = run.search(syllable, {.tone = tone});
    keepWordsIf(run.dict(), found, [&](const DictEntry& entry) {
        return entry.numSyllables() == 1 && tonelessEquals(entry.syllableCode(0), syllable);
    });
    appendResults(run.results, std::move(found));
}

}  // namespace zavu
