/*
 * Describes each character by its strokes and its readings, the most usual first, each with a
 * probability, tags and suffix letters. Shares of the readings come from the correction table or
 * from counts, are topped up for standard readings, and are multiplied by the character's own
 * probability. Suffix letters are then drawn from tags, dictionary glosses and strokes. The shares
 * are not scaled back to a sum of 1, so the readings' probabilities need not add up to the
 * character's.
 */
#include "tools/word_list/characters.h"

#include <algorithm>

namespace zavu {
namespace {

constexpr double kCustomaryShare = 0.9;
// Added to every standard reading, counted or not: a share of 0.5 becomes 0.502, and an uncounted
// reading still gets an entry.
constexpr double kLeastShare = 0.002;
// A reading as rare as 的 in 的确 has nothing to do with the character's usual part of speech.
constexpr double kLeastShareForTags = 0.15;

struct Marking {
    std::string_view sign;
    char suffixLetter;
};

constexpr char kNounLetter = 'o';
constexpr char kVerbLetter = 'e';
constexpr char kSurnameLetter = 'r';

// By the tag's first letter.
constexpr Marking kLetterForTag[] = {
    {"nqmtsf", kNounLetter}, {"v", kVerbLetter}, {"abdzpcr", 'a'}, {"u", 'l'}};

// Signs are sought anywhere in a gloss, and one gloss can match several.
constexpr Marking kLetterForGloss[] = {
    {"classifier", kNounLetter},
    {"particle", 'l'},
    {"interjection", 'l'},
    {"(interj", 'l'},
    {"onom.", 'l'},
    {"surname ", kSurnameLetter},
};

void addLetter(std::vector<Suffix>& suffixes, char letter) {
    // A letter that a tag already supplied keeps that tag. One added here has an empty tag, for
    // which addCharacterRecords puts the reading's usual tag.
    if (std::ranges::count(suffixes, letter, &Suffix::letter) == 0) suffixes.push_back({letter});
}

void addGlossLetters(std::vector<Suffix>& suffixes, const DictionarySense& sense) {
    for (const std::string& gloss : sense.glosses) {
        if (gloss.starts_with("to ")) addLetter(suffixes, kVerbLetter);
        for (const auto& [sign, letter] : kLetterForGloss) {
            // A gloss that mentions a surname counts only in a proper name's sense.
            const bool applies = letter != kSurnameLetter || sense.properName;
            if (applies && gloss.find(sign) != std::string::npos) addLetter(suffixes, letter);
        }
    }
}

std::vector<Suffix> suffixesOf(const std::string& text, const CharacterReading& reading,
                               const Sources& sources) {
    std::vector<Suffix> suffixes;
    for (const std::string& tag : reading.tags) {
        for (const auto& [initials, letter] : kLetterForTag) {
            // Not added through addLetter, so two tags with one letter, such as n and nr, each
            // keep a suffix of their own.
            if (isOneOf(tag.front(), initials)) suffixes.push_back({letter, tag});
        }
    }
    if (const auto* senses = lookUp(sources.senses, text)) {
        for (const DictionarySense& sense : *senses) {
            if (sense.reading.front() == reading.syllable) addGlossLetters(suffixes, sense);
        }
    }
    const auto isSurname = [](const Suffix& suffix) { return suffix.letter == kSurnameLetter; };
    // Also true of an empty list, so a reading with no letter at all, or only the surname's,
    // counts as a noun.
    if (std::ranges::all_of(suffixes, isSurname)) addLetter(suffixes, kNounLetter);
    // Must follow the noun's fallback, since a stroke letter in the list would keep that from
    // applying.
    if (const auto* strokes = lookUp(sources.strokes, text)) addLetter(suffixes, strokes->front());
    return suffixes;
}

void addShare(std::vector<WeightedReading>& shares, const Syllable& syllable, double share) {
    const auto known = std::ranges::find(shares, Reading{syllable}, &WeightedReading::reading);
    if (known == shares.end()) {
        shares.push_back({{syllable}, share});
    } else {
        known->share += share;
    }
}

// 头 is neutral in 石头, but not when it stands alone.
Syllable standingAlone(const Syllable& syllable, const std::vector<Syllable>& standard) {
    // A neutral tone stays if the standard readings include it or offer no other tone of the same
    // spelling; otherwise the first such tone replaces it.
    if (!syllable.isNeutral() || contains(standard, syllable)) return syllable;
    const auto toned = std::ranges::find(standard, syllable.spelling, &Syllable::spelling);
    return toned == standard.end() ? syllable : *toned;
}

std::vector<WeightedReading> countedShares(const UnihanCharacter& source) {
    std::vector<WeightedReading> shares;
    double total = 0;
    for (const auto& [syllable, count] : source.readingCounts) total += count;
    for (const auto& [syllable, count] : source.readingCounts) {
        // Replacing a neutral tone can yield a syllable already counted, whose shares addShare
        // then merges: counts of 80 for tou2 and 20 for a neutral tou that becomes tou2 give one
        // reading with share 1.
        addShare(shares, standingAlone(syllable, source.standardReadings), count / total);
    }
    if (shares.empty() && !source.customaryReadings.empty()) {
        addShare(shares, standingAlone(source.customaryReadings.front(), source.standardReadings),
                 kCustomaryShare);
    }
    return shares;
}

std::vector<WeightedReading> readingShares(const std::string& text, const UnihanCharacter& source,
                                           const Tables& tables) {
    const auto corrected = tables.readings.find(text);
    // A table entry replaces the counted shares altogether, yet the standard readings are still
    // added to it.
    auto shares = corrected == tables.readings.end() ? countedShares(source) : corrected->second;
    for (const Syllable& syllable : source.standardReadings) {
        addShare(shares, syllable, kLeastShare);
    }
    // Other code takes the front reading as the usual one, for stroke entries and name tags among
    // others.
    std::ranges::stable_sort(shares, std::greater{}, &WeightedReading::share);
    return shares;
}

Character describe(const std::string& text, const UnihanCharacter& source, const Sources& sources,
                   const Tables& tables, const Usage& usage) {
    Character character;
    if (const std::string* strokes = lookUp(sources.strokes, text)) character.strokes = *strokes;
    for (const auto& [syllables, share] : readingShares(text, source, tables)) {
        CharacterReading reading{syllables.front(), usage.probability(text) * share};
        if (share >= kLeastShareForTags) reading.tags = usage.tags(text);
        // Needs the tags set just above. A reading too rare for tags can still get letters from
        // glosses and strokes.
        reading.suffixes = suffixesOf(text, reading, sources);
        character.readings.push_back(std::move(reading));
    }
    return character;
}

}  // namespace

bool isWritable(const Characters& characters, std::string_view text) {
    // An empty text passes.
    return std::ranges::all_of(utf8Characters(text), [&](std::string_view character) {
        return characters.contains(character);
    });
}

Characters collectCharacters(const Sources& sources, const Tables& tables, const Usage& usage,
                             Omissions& omissions) {
    auto known = sources.characters;
    for (const auto& [text, readings] : tables.readings) {
        // Adds characters that only the table knows, with an empty source, and leaves known ones
        // untouched. Longer texts in the table are passed over.
        if (utf8Length(text) == 1) known.try_emplace(text);
    }

    Characters characters;
    for (const auto& [text, source] : known) {
        Character character = describe(text, source, sources, tables, usage);
        if (character.readings.empty()) {
            ++omissions["characters without a reading that can be typed"];
            continue;
        }
        // Such a character is counted but kept; makeStrokeList leaves it out.
        if (character.strokes.empty()) ++omissions["stroke codes of rare characters"];
        characters[text] = std::move(character);
    }
    return characters;
}

}  // namespace zavu
