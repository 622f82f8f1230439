/*
 * Narrows the working list by syllable count, class digit and markers, and supplies the list and
 * text helpers used around it. applyFlagFilters drives the private filters: length first, then
 * class, vowel and erhua checks, then one marker rule chosen by the typed suffix and syllables,
 * and last the counts left over. They all erase from run.results in place, and some decide by what
 * is still there, so changing their order can change the outcome. The parse and run.lastSylSuffix
 * must be set beforehand.
 */
#include "engine/result_filters.h"

#include <iterator>

#include "engine/orderings.h"
#include "engine/shuangpin/suffix_letters.h"

namespace zavu {
namespace {

// The v is included so that a code such as nv does not pass for one without a vowel.
constexpr std::string_view kVowels = "aeiouvAEIOUV";
constexpr char kTonedOnlyClass = '3';

// The text must not be empty, since its first byte is read; the callers loop only while text is
// left.
std::string_view firstCharacter(std::string_view text) {
    return text.substr(0, utf8SequenceLength(text.front()));
}

// Three bytes with these leads span U+4000 to U+9FFF. 中 is E4 B8 AD and passes; a fullwidth comma,
// led by EF, and the rarer four-byte characters do not.
bool isHanzi(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    return lead >= 0xE4 && lead <= 0xE9 && character.size() == 3;
}

bool isCharacter(const MatchResult& result, const DictEntry& entry) {
    return !result.composed && entry.numSyllables() == 1;
}

// An entry with no syllables is neither this nor a character, so filters built on the two
// predicates leave it to sylCountFilter.
bool isLongWord(const MatchResult& result, const DictEntry& entry) {
    return !result.composed && entry.numSyllables() >= 2;
}

template <typename Predicate>
bool anyWord(const Pipeline& run, Predicate wanted) {
    return std::ranges::any_of(run.results, [&](const MatchResult& result) {
        return result.hasEntry() && wanted(result, run.entryOf(result));
    });
}

// Decides whether typedSyllableLimit allows one syllable more for the suffix letter.
bool suffixMayBeSyllable(const Pipeline& run) {
    if (run.suffixFromJkf) return false;
    if (run.lastSylSuffix == 'r') return !run.state.input.erhuaOmitted;
    return isVowelSuffix(run.lastSylSuffix);
}

// The words of another cut of the letters are exempt: 西安 for xian.
template <typename Predicate>
void removeByLength(Pipeline& run, Predicate outOfRange) {
    removeWordsIf(run.dict(), run.results, [&](const MatchResult& result, const DictEntry& entry) {
        return outOfRange(result, entry) &&
               !contains(run.state.parse.altSegTexts, entry.wordText());
    });
}

void sylOverflowFilter(Pipeline& run) {
    // A limit of 0 is raised to 1 here, so single characters survive until sylCountFilter. Two
    // parsed syllables and a remainder give 3.
    const int maxSyl = std::max(typedSyllableLimit(run), 1);
    removeByLength(run, [&](const MatchResult& result, const DictEntry&) {
        return syllableCount(run.dict(), result) > maxSyl;
    });
}

void flag3Filter(Pipeline& run) {
    removeWordsIf(run.dict(), run.results, [&](const MatchResult& result, const DictEntry& entry) {
        // A composed pair is judged by its right-hand entry, and by its first when it has none.
        const DictEntry& deciding = result.composed && result.rightEntry >= 0
                                        ? run.dict().entryAt(result.rightEntry)
                                        : entry;
        return deciding.numSyllables() >= 2 && deciding.classDigit() == kTonedOnlyClass;
    });
}

bool hasSyllableWithoutVowel(const DictEntry& entry) {
    for (int i = 0; i < entry.numSyllables(); ++i) {
        // One such syllable is enough to drop the word: zhong has a vowel, zh and ng have none.
        if (entry.syllableCode(i).find_first_of(kVowels) == std::string_view::npos) return true;
    }
    return false;
}

void consonantOnlyFilter(Pipeline& run) {
    removeWordsIf(run.dict(), run.results, [](const MatchResult& result, const DictEntry& entry) {
        return isLongWord(result, entry) && hasSyllableWithoutVowel(entry);
    });
}

void flagPosFilter(Pipeline& run) {
    const char letter = run.lastSylSuffix;
    // A character must carry the typed letter among its markers. Longer words are held to this
    // only for r, and composed results pass untouched.
    removeWordsIf(run.dict(), run.results, [&](const MatchResult& result, const DictEntry& entry) {
        return !result.composed && (entry.numSyllables() == 1 || letter == 'r') &&
               (entry.isUnmarked() || !isOneOf(letter, entry.markers()));
    });
}

void flagAutoComposeFilter(Pipeline& run) {
    const auto isOfClass1Or2 = [](const MatchResult& result, const DictEntry& entry) {
        return isLongWord(result, entry) && isOneOf(entry.classDigit(), "12");
    };
    // Without this check, a list whose long words are all unmarked would lose every one of them.
    if (!anyWord(run, isOfClass1Or2)) return;
    removeWordsIf(run.dict(), run.results, [](const MatchResult& result, const DictEntry& entry) {
        return isLongWord(result, entry) &&
               (entry.isUnmarked() || entry.classDigit() == kTonedOnlyClass);
    });
}

void flagSingleSylFilter(Pipeline& run) {
    const auto isUnmarkedCharacter = [](const MatchResult& result, const DictEntry& entry) {
        return isCharacter(result, entry) && entry.isUnmarked();
    };
    // Marked characters give way only to an unmarked one; where all are marked, they stay.
    if (!anyWord(run, isUnmarkedCharacter)) return;
    removeWordsIf(run.dict(), run.results, [](const MatchResult& result, const DictEntry& entry) {
        return isCharacter(result, entry) && !entry.isUnmarked();
    });
}

void filterByMarkers(Pipeline& run) {
    const TypedInput& input = run.state.input;
    const bool posStroke = isPosStroke(run);
    const bool complete = input.curSyllable.empty();
    if (posStroke && run.lastSylSuffix != 0) {
        flagPosFilter(run);
    } else if (input.syllables.size() >= 2) {
        // In this branch posStroke can only come from input.suffixLetters, as lastSylSuffix is 0.
        // The words are then sorted without being dropped by class.
        if (complete && !posStroke) flagAutoComposeFilter(run);
        sortByFlagMultiSylOrder(run.dict(), run.results, hasTypedTone(input));
    } else if (run.state.modes.isShuangpin() && complete && !hasTypedTone(input)) {
        flagSingleSylFilter(run);
    }
}

// What is left to do after sylOverflowFilter: entries without a syllable, and a limit of none.
void sylCountFilter(Pipeline& run) {
    const InputState& state = run.state;
    const bool shuangpin = state.modes.isShuangpin();
    const bool needsSyllable =
        shuangpin ? !state.input.syllables.empty() : state.parse.parsedSyllables.size() >= 2;
    // Quanpin passes this test at any limit, so there only entries without a syllable can go, and
    // only from two parsed syllables on.
    const bool allowsSyllable = !shuangpin || typedSyllableLimit(run) > 0;
    if (!needsSyllable && allowsSyllable) return;
    removeByLength(run, [&](const MatchResult& result, const DictEntry& entry) {
        const int count = shuangpin ? entry.numSyllables() : syllableCount(run.dict(), result);
        return count == 0 ? needsSyllable : !allowsSyllable;
    });
}

}  // namespace

void appendResults(MatchList& results, MatchList more) {
    if (results.empty()) {
        results = std::move(more);
    } else {
        results.insert(results.end(), std::move_iterator(more.begin()),
                       std::move_iterator(more.end()));
    }
}

void prependResults(MatchList& results, MatchList more) {
    // After the swap `more` holds the old results, which then go behind: b, c put before a gives
    // b, c, a.
    results.swap(more);
    appendResults(results, std::move(more));
}

void removeComposed(MatchList& results) {
    std::erase_if(results, [](const MatchResult& result) { return result.composed; });
}

void abbrMixSingleSylFilter(const MainDict& dict, MatchList& results) {
    removeWordsIf(dict, results, [](const MatchResult& result, const DictEntry& entry) {
        // A character that the user created stays.
        return isCharacter(result, entry) && !result.isUserCreated;
    });
}

void erhuaRShengmuFilter(const MainDict& dict, MatchList& results) {
    removeWordsIf(dict, results, [&](const MatchResult& result, const DictEntry& entry) {
        if (!result.composed) {
            return entry.numSyllables() >= 2 && toneless(entry.lastSyllableCode()).starts_with('r');
        }
        const auto& segments = result.own().segments;
        // A composed result whose last segment has no dictionary entry cannot be checked and is
        // dropped.
        if (segments.empty() || segments.back().entry < 0) return true;
        const std::string code = toneless(dict.entryAt(segments.back().entry).lastSyllableCode());
        // As the end of a composed result ren is dropped, while a code of r alone both starts and
        // ends with the letter and stays.
        return code.starts_with('r') && !code.ends_with('r');
    });
}

void dupCharsFilter(const MainDict& dict, MatchList& results) {
    // Composed and plain results share one set, so a composed text equal to a word already seen
    // goes too. The order of the list decides which one is kept.
    TextSet seen(results.size());
    removeWordsIf(dict, results, [&](const MatchResult& result, const DictEntry& entry) {
        return !(result.composed ? seen.insert(candidateText(dict, result))
                                 : seen.insert(entry.wordText()));
    });
}

// Without an entry the view points into the result itself, so it must not be kept beyond a change
// to the list.
std::string_view wordOf(const MainDict& dict, const MatchResult& result) {
    return result.hasEntry() ? dict.entryAt(result.entry).wordText() : result.own().userWord;
}

TextSet candidateTexts(const MainDict& dict, const MatchList& results) {
    TextSet texts(results.size());
    for (const MatchResult& result : results) texts.insert(candidateText(dict, result));
    return texts;
}

TextSet entryTexts(const MainDict& dict, const MatchList& results) {
    TextSet texts(results.size());
    for (const MatchResult& result : results) {
        // For a composed pair this is the text of its first word, where candidateTexts takes that
        // of the whole candidate.
        if (result.hasEntry()) texts.insert(dict.entryAt(result.entry).wordText());
    }
    return texts;
}

std::string hanziOnly(std::string_view text) {
    std::string hanzi;
    while (!text.empty()) {
        const std::string_view character = firstCharacter(text);
        if (isHanzi(character)) hanzi += character;
        text.remove_prefix(character.size());
    }
    return hanzi;
}

std::string_view cjkPrefix(std::string_view text, int count) {
    std::size_t length = 0;
    while (count > 0 && length < text.size()) {
        const std::string_view character = firstCharacter(text.substr(length));
        // Other characters are passed over but kept: for A中B文 a count of 1 gives A中 and 2 gives
        // the whole text. A count beyond the Hanzi present also returns everything.
        if (isHanzi(character)) --count;
        length += character.size();
    }
    return text.substr(0, length);
}

bool hasTypedTone(const TypedInput& input) {
    return input.posTone > 0 || anyTone(input.tones);
}

bool isPosStroke(const Pipeline& run) {
    const TypedInput& input = run.state.input;
    const auto isPosOrStroke = [&](char letter) {
        // From two syllables on, a vowel letter no longer counts here, and r does not at any
        // length.
        return letter != 0 && letter != 'r' &&
               (!isVowelSuffix(letter) || input.syllables.size() < 2);
    };
    return isPosOrStroke(run.lastSylSuffix) ||
           std::ranges::any_of(input.suffixLetters, isPosOrStroke);
}

int typedSyllableLimit(const Pipeline& run) {
    const InputState& state = run.state;
    if (!state.modes.isShuangpin()) {
        return static_cast<int>(state.parse.parsedSyllables.size()) +
               (state.parse.parsedHasRemainder ? 1 : 0);
    }
    // In Shuangpin, two finished syllables and a begun third give 3. Once a suffix is set, it
    // alone decides about the extra one.
    const bool oneMore =
        run.lastSylSuffix == 0 ? !state.input.curSyllable.empty() : suffixMayBeSyllable(run);
    return static_cast<int>(state.input.syllables.size()) + (oneMore ? 1 : 0);
}

void applyFlagFilters(Pipeline& run) {
    const TypedInput& input = run.state.input;
    sylOverflowFilter(run);
    // While a syllable is half typed, the class and vowel checks are put off.
    if (input.curSyllable.empty()) {
        flag3Filter(run);
        if (!input.syllables.empty()) consonantOnlyFilter(run);
    }
    if (run.lastSylSuffix == 'r' && !input.erhuaOmitted) {
        erhuaRShengmuFilter(run.dict(), run.results);
    }
    filterByMarkers(run);
    sylCountFilter(run);
}

}  // namespace zavu
