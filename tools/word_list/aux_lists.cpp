/*
 * Builds three lookup tables from characters, dictionary senses and words, all with frequencies on
 * one logarithmic scale. For the English table, each sense gets a probability that fades over its
 * glosses, and the best translations of each English word are kept. For synonyms, published pairs
 * and words sharing a first meaning are gathered in one set, in both directions, before rows are
 * written. The word list must come in falling order of probability, since the search for shared
 * meanings stops at the first rare word.
 */
#include "tools/word_list/aux_lists.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace zavu {
namespace {

// Also caps the words that wordsByMeaning gathers under one meaning.
constexpr std::size_t kMostTranslations = 6;
// A word's later senses are seldom what someone who starts from English means; nor is a name, or a
// character that is mostly a part of words.
constexpr double kLaterGlossShare = 0.3;
constexpr double kProperNameShare = 0.1;
constexpr double kCharacterShare = 0.2;
// Applied after the shares above, so an English entry's frequency is at least 10 × ln(200), cut to
// 52.
constexpr double kLeastTranslation = 2e-8;
constexpr double kLeastSynonym = 1e-6;
constexpr std::string_view kGlossOpenings[] = {"to be ", "to ", "a ", "an ", "the "};

struct Translation {
    std::string text;
    // Points into the dictionary's sense, which must outlive the translation.
    const Reading* reading = nullptr;
    double probability = 0;
};

// About 0 to 200, like the frequencies that users give their own entries.
int auxFrequency(double probability) {
    constexpr double kRarest = 1e-10;
    constexpr double kPointsPerNat = 10;
    // Ten points for each factor of e above the rarest: 1e-6 gives 10 × ln(10000), cut to 92.
    return std::max(0, static_cast<int>(kPointsPerNat * std::log(probability / kRarest)));
}

std::string withoutBrackets(std::string_view gloss) {
    std::string text;
    int depth = 0;
    for (const char c : gloss) {
        if (c == '(') ++depth;
        if (depth == 0) text += c;
        // The depth falls only after the character was tested, so a closing bracket is dropped
        // with its contents. A stray one at depth 0 is kept, and an opening one that is never
        // closed drops the rest.
        if (c == ')' && depth > 0) --depth;
    }
    return text;
}

// Empty unless the meaning is one English word.
std::string englishWord(std::string_view meaning) {
    meaning = trimBlanks(split(meaning, ',').front());
    // Each opening is tried once, in order, on what the earlier ones left: "to be a teacher" loses
    // "to be " and then "a ". Were "to " tried first, "to be happy" would become "be happy" and
    // fail as two words.
    for (const std::string_view opening : kGlossOpenings) {
        if (meaning.starts_with(opening)) meaning.remove_prefix(opening.size());
    }
    const std::string word = withoutChars(meaning, "!?-");
    // A space left inside is no letter, so phrases come out empty.
    return std::ranges::all_of(word, isAsciiLetter) ? lowerAscii(word) : "";
}

using Translations = std::map<std::string, std::vector<Translation>>;

void addTranslations(Translations& translations, const DictionarySense& sense,
                     Translation translation) {
    if (sense.properName) translation.probability *= kProperNameShare;
    for (const std::string& gloss : sense.glosses) {
        const std::string meanings = withoutBrackets(gloss);
        for (const std::string_view meaning : split(meanings, ';')) {
            const std::string word = englishWord(meaning);
            if (!word.empty() && translation.probability >= kLeastTranslation) {
                translations[word].push_back(translation);
            }
        }
        // Falls with each gloss, even one that yielded no word. From 1e-6 the glosses get 1e-6,
        // 3e-7, 9e-8 and 2.7e-8; the fifth, at 8.1e-9, is under the least and is dropped.
        translation.probability *= kLaterGlossShare;
    }
}

double senseProbability(const std::string& text, const DictionarySense& sense, const Usage& usage,
                        const Characters& characters) {
    // Comes first because the lookup of a single character below relies on its being known.
    if (!isWritable(characters, text)) return 0;
    if (sense.reading.size() > 1) return usage.probability(text);
    const auto& readings = characters.at(text).readings;
    const auto reading =
        std::ranges::find(readings, sense.reading.front(), &CharacterReading::syllable);
    // A reading the character lacks gives 0, which addTranslations then drops as too rare.
    return reading == readings.end() ? 0 : reading->probability * kCharacterShare;
}

void appendBest(AuxEntryTable& table, const std::string& word, std::vector<Translation>& found) {
    // The most probable first, and equal ones by text, so that the result doesn't depend on the
    // order of the input.
    std::ranges::stable_sort(found, [](const Translation& a, const Translation& b) {
        return std::tie(b.probability, a.text) < std::tie(a.probability, b.text);
    });
    // Holds views into the found texts, so it is filled only after sorting has stopped moving
    // them.
    std::set<std::string_view> listed;
    for (const auto& [text, reading, probability] : found) {
        // A text can occur under several senses; the first one met is its most probable and the
        // others are skipped.
        if (listed.size() == kMostTranslations || !listed.insert(text).second) continue;
        table.append({word, "", text, markedPinyin(*reading), auxFrequency(probability)});
    }
}

// The published pairs lack most everyday words, but common words that the dictionary explains by
// the same first meaning are synonyms too.
TextMap<std::vector<std::string>> wordsByMeaning(const Sources& sources,
                                                 const std::vector<Word>& words) {
    TextMap<std::vector<std::string>> groups;
    for (const Word& word : words) {
        // Ends the loop instead of skipping the word, which is right only while the words are
        // sorted by falling probability.
        if (word.probability < kLeastSynonym) break;
        const auto* senses = lookUp(sources.senses, word.text);
        if (!senses) continue;
        for (const DictionarySense& sense : *senses) {
            // A text with several readings has senses for each; only those of this word's reading
            // may make it a synonym.
            if (sense.properName || sense.reading != word.reading || sense.glosses.empty())
                continue;
            const std::string meanings = withoutBrackets(sense.glosses.front());
            for (std::string_view meaning : split(meanings, ';')) {
                meaning = trimBlanks(meaning);
                auto& group = groups[std::string(meaning)];
                // As words come most probable first, a full group holds the commonest six.
                if (!meaning.empty() && group.size() < kMostTranslations)
                    group.push_back(word.text);
            }
        }
    }
    return groups;
}

}  // namespace

AuxEntryTable makeStrokeList(const Characters& characters) {
    AuxEntryTable table;
    for (const auto& [text, character] : characters) {
        if (character.strokes.empty()) continue;
        // Readings are sorted by share in readingShares, and collectCharacters keeps no character
        // without one, so the front exists and is the most usual.
        const CharacterReading& usual = character.readings.front();
        const int count = static_cast<int>(character.strokes.size());
        table.append({character.strokes, "", text, markedPinyin({usual.syllable}),
                      auxFrequency(usual.probability), std::to_string(count).front(), count});
    }
    return table;
}

AuxEntryTable makeEnglishList(const Sources& sources, const Usage& usage,
                              const Characters& characters) {
    Translations translations;
    for (const auto& [text, senses] : sources.senses) {
        for (const DictionarySense& sense : senses) {
            const double probability = senseProbability(text, sense, usage, characters);
            addTranslations(translations, sense, {text, &sense.reading, probability});
        }
    }
    AuxEntryTable table;
    for (auto& [word, found] : translations) appendBest(table, word, found);
    return table;
}

AuxEntryTable makeSynonymList(const Sources& sources, const std::vector<Word>& words) {
    // try_emplace keeps the first word of a text, so of several readings the most probable one
    // stands for it.
    TextMap<const Word*> byText;
    for (const Word& word : words) byText.try_emplace(word.text, &word);

    // The set drops pairs that both sources supply or that arrive in either order, and sorts the
    // rows by word.
    std::set<std::pair<std::string, std::string>> pairs;
    const auto addPair = [&](const std::string& first, const std::string& second) {
        // Admitting only listed words is what lets the lookups in the final loop succeed.
        if (first == second || !byText.contains(first) || !byText.contains(second)) return;
        pairs.emplace(first, second);
        pairs.emplace(second, first);
    };
    for (const auto& [first, second] : sources.synonyms) addPair(first, second);
    for (const auto& [meaning, alike] : wordsByMeaning(sources, words)) {
        for (const std::string& first : alike) {
            for (const std::string& second : alike) addPair(first, second);
        }
    }

    AuxEntryTable table;
    for (const auto& [word, synonym] : pairs) {
        const Reading& reading = byText.at(word)->reading;
        // The row is found by the word's reading but offers the synonym, so the frequency is the
        // synonym's.
        table.append({numberedPinyin(reading), join(syllableCodes(reading)), synonym, word,
                      auxFrequency(byText.at(synonym)->probability)});
    }
    return table;
}

}  // namespace zavu
