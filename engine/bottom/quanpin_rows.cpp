/*
 * Fills the bottom list for Quanpin input with words longer than what was typed. Both public
 * functions gather dictionary entries in a FrequentWords, write matching user words to the rows,
 * and then let the dictionary words follow. Input that ends in initials is searched through the
 * keys of initials, and input cut into syllables through spelled prefixes. Dictionary entries and
 * user words share one positional test, fitsSegments, which gets the syllable codes through a
 * callback. The parse in InputState supplies the segments, syllables, tones and codes that all of
 * this reads.
 */
#include "engine/bottom/quanpin_rows.h"

#include "engine/key_rules.h"
#include "engine/word_fit.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

using Segments = std::span<const PinyinSegment>;

// Tones are stripped before the comparison, so a code such as hao3 is tested as hao. Beginning
// with the letters of the key is not enough; agreesOnFAndX has to accept the pair as well.
bool fitsLoneKey(std::string_view code, char key) {
    const std::string letters = toneless(code);
    return letters.starts_with(initialStringOfKey(key, false)) && agreesOnFAndX(letters, key);
}

// Each lone key begins the syllable at its position, and each of the first `spelledOut` segments
// that is a syllable is the one there.
template <typename CodeAt>
bool fitsSegments(CodeAt codeAt, Segments segments, std::size_t spelledOut) {
    // codeAt is asked for every position until one fails, so callers must first make sure that the
    // word has at least as many syllables as there are segments.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::string_view code = codeAt(i);
        const PinyinSegment& segment = segments[i];
        // A syllable at or beyond spelledOut passes whatever the word has there, while a lone key
        // is compared at every position. With spelledOut 1 and the segments ni, hao, m, the word
        // must have ni first and fit m third, but its second syllable is free.
        const bool fits = segment.isSyllable
                              ? i >= spelledOut || tonelessEquals(code, segment.spelling)
                              : fitsLoneKey(code, segment.text.front());
        if (!fits) return false;
    }
    return true;
}

// The shape of the words that extendsSegments takes: the syllables at the beginning are spelled.
WordShape shapeExtending(Segments segments, std::size_t spelledOut) {
    std::vector<Readings> spelled;
    // Stops at the first lone key, since the shape takes spelled positions from the beginning on.
    // The segments ni, h, hao with spelledOut 3 give one spelled position in a shape of three.
    for (std::size_t i = 0; i < std::min(spelledOut, segments.size()) && segments[i].isSyllable;
         ++i) {
        spelled.push_back({segments[i].spelling});
    }
    return WordShape(segments.size(), spelled);
}

bool extendsSegments(const DictEntry& entry, Segments segments, std::size_t spelledOut) {
    const auto codeAt = [&entry](std::size_t i) { return entry.syllableCode(static_cast<int>(i)); };
    // The length test comes first because fitsSegments would otherwise ask for syllables that the
    // entry does not have. It is strict: a word as long as the input is no extension of it.
    return entry.numSyllables() > std::ssize(segments) &&
           fitsSegments(codeAt, segments, spelledOut);
}

// The entry is longer than the positions and has one of the readings at each.
bool extendsReadings(const DictEntry& entry, std::span<const Readings> positions) {
    return entry.numSyllables() > std::ssize(positions) && beginsWithReadings(entry, positions);
}

// A syllable of stored pinyin ends after its tone; without tones the whole is one.
std::vector<std::string_view> codesOfPinyin(std::string_view pinyin) {
    std::vector<std::string_view> codes;
    while (!pinyin.empty()) {
        // The inner search finds the first tone digit and the outer one the first character after
        // it that is not a digit. In ni3hao3 these are 2 and 3, which cuts off ni3; for the
        // remaining hao3 the outer search finds nothing and substr takes the rest. Without a digit
        // both searches give npos, with the same effect. The results are views into the pinyin,
        // which must outlive them.
        codes.push_back(
            pinyin.substr(0, pinyin.find_first_not_of(kSyllableEndDigits,
                                                      pinyin.find_first_of(kSyllableEndDigits))));
        // The piece just cut off has at least one character, so the loop comes to an end.
        pinyin.remove_prefix(codes.back().size());
    }
    return codes;
}

// What a user word must satisfy. The prefix and the segments are views, so their owners must live
// until the search is over. Keep longerThan at least as large as the number of segments: answers
// relies on it to keep codeAt within the word. Empty segments leave the prefix, the tones and the
// length to decide.
struct UserWordQuery {
    std::string_view prefix;
    bool byInitials = false;  // Else the prefix is of the letters.
    std::size_t longerThan = 0;
    Segments segments;
};

bool answers(const UserDictEntry& word, const UserWordQuery& query, std::span<const int> tones) {
    const std::string compared =
        query.byInitials ? initialsOfPinyin(word.pinyin) : toneless(word.pinyin);
    if (!compared.starts_with(query.prefix)) return false;
    const std::vector<std::string_view> codes = codesOfPinyin(word.pinyin);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A position without a typed tone takes any tone. toneAt is asked first, so tones[i] is
        // read only where a tone was typed.
        if (toneAt(tones, i) > 0 && tones[i] != lastTone(codes[i])) return false;
    }
    const auto codeAt = [&codes](std::size_t i) { return codes[i]; };
    // The length must be tested before the segments, as codeAt indexes codes without a check.
    return codes.size() > query.longerThan &&
           fitsSegments(codeAt, query.segments, query.segments.size());
}

void searchUserCreatedByPrefix(const InputState& state, const UserWordQuery& query,
                               PanelRows& rows) {
    // The lookup gets just the first letter, because tone digits stand between the syllables of
    // stored pinyin: nihao is no prefix of ni3hao3. The lookup is made with n, and answers
    // compares the whole prefix with the toneless letters or the initials. The limit counts the
    // words looked up, not those accepted.
    for (const UserDictEntry* word :
         state.dicts.userCreated.lookupPrefix(query.prefix.substr(0, 1), kMaxUserWordsSearched)) {
        if (rows.full()) return;
        if (answers(*word, query, state.parse.parsedTones)) rows.add(word->word, word->pinyin);
    }
}

void addUserWordsByInitials(const InputState& state, PanelRows& rows) {
    const QuanpinParse& parse = state.parse;
    searchUserCreatedByPrefix(state,
                              {.prefix = parse.initialsCode,
                               .byInitials = true,
                               .longerThan = parse.pinyinSegments.size(),
                               .segments = parse.pinyinSegments},
                              rows);
}

// One reading for each syllable, without the fuzzy twins that collectBySyllables adds.
std::vector<Readings> decomposedPositions(std::span<const std::string> syllables) {
    std::vector<Readings> positions;
    for (const std::string& syllable : syllables)
        positions.push_back({toDecomposedSpelling(syllable)});
    return positions;
}

// Not the key of the initials themselves, which for one letter holds thousands of characters.
std::span<const IndexKey> keysOfLongerWords(const MainDict& dict, std::string_view initials) {
    const auto keys = dict.keyIndex().keysWithInitials(initials);
    // A key that consists of kAbbrPrefix and the initials alone is recognized by its length. For
    // the initials nh that is the length of the prefix plus 2; a longer first key already belongs
    // to longer words and is kept.
    const bool beginsWithOwnKey =
        !keys.empty() && keys.front().text().size() == kAbbrPrefix.size() + initials.size();
    return keys.subspan(beginsWithOwnKey ? 1 : 0);
}

// A remainder alone is not enough: there must also be more segments than parsed syllables, and an
// erhua ending does not count.
bool endsInInitials(const QuanpinParse& parse) {
    return parse.parsedHasRemainder && !parse.parsedErhua &&
           parse.pinyinSegments.size() > parse.parsedSyllables.size();
}

void addLongWordsByInitials(const InputState& state, PanelRows& rows) {
    const QuanpinParse& parse = state.parse;
    const MainDict& dict = state.dicts.mainDict;
    const std::vector<Readings> parsed = decomposedPositions(parse.parsedSyllables);
    // Without parsed syllables every segment that is a syllable is compared; otherwise just as
    // many segments as were parsed.
    const std::size_t spelledOut = parsed.empty() ? parse.pinyinSegments.size() : parsed.size();

    FrequentWords words(dict);
    words.collect(keysOfLongerWords(dict, parse.initialsCode),
                  shapeExtending(parse.pinyinSegments, spelledOut), [&](const DictEntry& entry) {
                      return extendsSegments(entry, parse.pinyinSegments, spelledOut);
                  });
    // A second search drops the remainder and goes by the parsed syllables alone. With ni parsed
    // and h left over, the first search wants three or more syllables that fit ni and h, while
    // this one takes any word of two or more that begins with ni.
    if (!parsed.empty()) {
        words.collectSpelled(
            parse.codeBase, WordShape(parsed.size(), parsed),
            [&](const DictEntry& entry) { return extendsReadings(entry, parsed); });
    }
    // The user's words must be added before addTo, as the rows can fill up and what comes first
    // keeps its place.
    addUserWordsByInitials(state, rows);
    words.addTo(rows);
}

// A remainder or a last o may still grow into another cut, so the syllables so far prove nothing.
bool cutIsSettled(const QuanpinParse& parse) {
    // back() needs at least one parsed syllable, which addQuanpinLongWords checks before it takes
    // this path.
    return !parse.parsedHasRemainder && parse.parsedSyllables.back() != "o";
}

void collectBySyllables(const QuanpinParse& parse, const KeyIndex& index, FrequentWords& words) {
    std::vector<Readings> positions;
    for (const std::string& syllable : parse.parsedSyllables) {
        positions.push_back(readingsWithFuzzyTwin(syllable));
    }
    std::vector<std::string> prefixes = prefixesInIndex(index, positions);
    // The typed spelling is searched even if the expansion through fuzzy twins did not yield it.
    if (!contains(prefixes, parse.codeBase)) prefixes.push_back(parse.codeBase);

    const bool settled = cutIsSettled(parse);
    const WordShape shape =
        settled ? WordShape(positions.size(), positions) : WordShape(positions.size());
    for (const std::string& prefix : prefixes) {
        words.collectSpelled(prefix, shape, [&](const DictEntry& entry) {
            // With an unsettled cut the prefix and the length decide, and neither readings nor
            // tones are compared. The shape above accordingly names no readings, so that it does
            // not promise more than this test demands.
            if (!settled) return entry.numSyllables() > std::ssize(positions);
            return extendsReadings(entry, positions) && carriesTypedTones(entry, parse.parsedTones);
        });
    }
}

// Tries the other ways to cut the same letters, with exact syllables and without tones. A cut into
// xi and an searches the spelling xian for words of three or more syllables that begin with those
// two.
void collectByOtherCuts(const QuanpinParse& parse, FrequentWords& words) {
    for (const std::vector<std::string>& syllables : parse.altSegmentations) {
        std::vector<Readings> positions;
        for (const std::string& syllable : syllables) positions.push_back({syllable});
        words.collectSpelled(
            join(syllables), WordShape(positions.size(), positions),
            [&](const DictEntry& entry) { return extendsReadings(entry, positions); });
    }
}

void addLongWordsBySyllables(const InputState& state, PanelRows& rows) {
    const QuanpinParse& parse = state.parse;
    FrequentWords words(state.dicts.mainDict);
    collectBySyllables(parse, state.dicts.mainDict.keyIndex(), words);
    collectByOtherCuts(parse, words);

    // Left empty while the cut is unsettled, so that user words are then judged by prefix, tones
    // and length alone.
    std::vector<PinyinSegment> segments;
    if (cutIsSettled(parse)) {
        for (const std::string& syllable : parse.parsedSyllables) {
            segments.push_back({syllable, toDecomposedSpelling(syllable), true});
        }
    }
    searchUserCreatedByPrefix(state,
                              {.prefix = parse.codeBase,
                               .longerThan = parse.parsedSyllables.size(),
                               .segments = segments},
                              rows);
    words.addTo(rows);
}

// The key of a word with a marker lacks each last letter of a syllable that could be a marker.
std::string_view keyBeginningOf(std::string_view syllable) {
    // A syllable of one letter stays whole, since an empty key beginning would no longer narrow
    // the search.
    if (syllable.size() > 1 && isMarkerLetter(syllable.back())) syllable.remove_suffix(1);
    return syllable;
}

}  // namespace

void addQuanpinLongWords(const InputState& state, PanelRows& rows) {
    // Tested first because an input that ends in initials may have parsed syllables too. With
    // neither, the rows stay as they came.
    if (endsInInitials(state.parse)) {
        addLongWordsByInitials(state, rows);
    } else if (!state.parse.parsedSyllables.empty()) {
        addLongWordsBySyllables(state, rows);
    }
}

void addQuanpinAbbreviations(const InputState& state, PanelRows& rows) {
    const QuanpinParse& parse = state.parse;
    const MainDict& dict = state.dicts.mainDict;
    if (parse.initialsCode.empty()) return;

    FrequentWords words(dict);
    const Segments segments = parse.pinyinSegments;
    const auto fits = [&](const DictEntry& entry) {
        // All segments count as spelled out here, so each full syllable is compared, and so are
        // the typed tones, which addLongWordsByInitials does not ask of dictionary words.
        return extendsSegments(entry, segments, segments.size()) &&
               carriesTypedTones(entry, parse.parsedTones);
    };
    const WordShape shape = shapeExtending(segments, segments.size());
    if (segments.size() == 1 && segments.front().isSyllable) {
        // Far fewer words begin with the syllable than with its initial.
        words.collectSpelled(keyBeginningOf(segments.front().spelling), shape, fits);
    } else {
        words.collect(keysOfLongerWords(dict, parse.initialsCode), shape, fits);
    }
    addUserWordsByInitials(state, rows);
    words.addTo(rows);
}

}  // namespace zavu
