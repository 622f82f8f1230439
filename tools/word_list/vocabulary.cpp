/*
 * Decides which words and phrases enter the list, and with which readings and probabilities. A
 * Collector first takes the listed texts, then drops phrases that would come out right from their
 * parts, and then adds what the tables' collocations and patterns produce. Along the way it
 * remembers the highest probability noted for each sound, against which guesses and parts of
 * phrases are measured. At the end each phrase becomes one Word for each way of typing it.
 */
#include "tools/word_list/vocabulary.h"

#include <algorithm>
#include <map>

#include "tools/word_list/pronouncer.h"

namespace zavu {
namespace {

// What no dictionary vouches for must be this common. Two syllables can be many things, and a
// rare word in their place keeps the engine from composing two common characters.
constexpr double kLeastShortWord = 3e-8;
constexpr double kLeastLongWord = 1.6e-8;
// Below this, a longer phrase is kept only where its words alone would come out wrong. Any three
// syllables that are listed keep the engine from cutting four in the middle.
constexpr double kLeastEvidentPhrase = 1e-7;

// Applied while a phrase is still being put together; the stricter limit below then applies to
// finished phrases of more than two characters.
constexpr double kLeastPatternPhrase = 3e-7;
constexpr double kLeastLongPatternPhrase = 1e-6;
// What the web rankings lack is rarer than the last that they hold.
constexpr double kMostPatternPhrase = 8e-7;
// A guess that loses to a homophone helps no sentence and only clutters a list.
constexpr double kLeastGuessShare = 0.8;

// Applied once for each further spelling: the second gets 0.9 of the first, the third 0.81.
constexpr double kOtherSpellingShare = 0.9;

struct Phrase {
    std::string text;
    double probability = 1;
    // Starts with one empty reading, so that expand can join the first part to it like any other.
    // The methods below use readings.front() unchecked, so the list must never be empty.
    std::vector<WeightedReading> readings = {{}};
    bool madeByRule = false;
};

class Collector {
public:
    Collector(const Sources& sources, const Tables& tables, const Usage& usage,
              const Characters& characters)
        : m_usage(usage),
          m_characters(characters),
          m_pronouncer(sources, tables, usage, characters) {}

    void addListed(Omissions& omissions);
    void addCollocations(const Pattern& pattern);
    void addGuesses(const std::vector<Pattern>& patterns);
    void dropEvidentPhrases();
    std::vector<Word> words() const;

private:
    Phrase phraseOf(std::string_view text) const;
    std::vector<Phrase> choicesOf(const std::vector<std::string>& choices) const;
    std::vector<Phrase> expand(const Pattern& pattern, double least) const;
    void raise(const Phrase& phrase);
    bool isEvident(std::string_view text) const;
    void noteProbability(const Phrase& phrase);
    double shareOfLikeliest(const Phrase& phrase) const;
    std::vector<Reading> waysToType(std::string_view text, const Reading& reading) const;

    const Usage& m_usage;
    const Characters& m_characters;
    Pronouncer m_pronouncer;
    std::map<std::string, Phrase> m_phrases;
    TextMap<std::vector<Phrase>> m_byTag;  // Under "<v2>", the verbs of two characters.
    // Holds the highest value ever noted, single characters included. Dropping a phrase does not
    // lower it.
    TextMap<double> m_likeliest;           // By homophoneKey.
};

Phrase Collector::phraseOf(std::string_view text) const {
    return {std::string(text), m_usage.probability(text), m_pronouncer.readingsOf(text)};
}

void Collector::addListed(Omissions& omissions) {
    for (const std::string& text : m_usage.texts()) {
        const std::size_t length = utf8Length(text);
        const double least = length == 2 ? kLeastShortWord : kLeastLongWord;
        // An attested text passes however rare it is. Single characters meet the lower limit,
        // since only a length of 2 takes the other.
        if (!m_usage.isAttested(text) && m_usage.probability(text) < least) continue;
        if (!isWritable(m_characters, text)) {
            ++omissions["words with a character outside the standard table"];
            continue;
        }
        const Phrase phrase = phraseOf(text);
        // A single character is no entry of the list, but it still counts as a homophone and can
        // fill a part of a pattern.
        if (length > 1) m_phrases[text] = phrase;
        noteProbability(phrase);
        for (const std::string& tag : m_usage.tags(text)) {
            // A verb of two characters is filed under "<v2>", exactly as the pattern tables write
            // it.
            m_byTag[formatText("<%s%zu>", tag.c_str(), length)].push_back(phrase);
        }
    }
}

std::vector<Phrase> Collector::choicesOf(const std::vector<std::string>& choices) const {
    std::vector<Phrase> phrases;
    for (const std::string& choice : choices) {
        // A tag is known only once addListed has filed a phrase under it, so the listed texts must
        // come first.
        if (const auto* tagged = lookUp(m_byTag, choice)) {
            phrases.insert(phrases.end(), tagged->begin(), tagged->end());
        } else if (isWritable(m_characters, choice)) {
            phrases.push_back(phraseOf(choice));
        } else {
            throw std::runtime_error(choice + " in a table is neither a word nor a tag");
        }
    }
    return phrases;
}

// Each phrase has the pattern's factor times the probabilities of its parts.
std::vector<Phrase> Collector::expand(const Pattern& pattern, double least) const {
    // Grows all phrases one part at a time. With a factor of 100 and parts of 1e-3 and 2e-5, the
    // probability goes from 100 to 0.1 to 2e-6.
    std::vector<Phrase> made = {{"", pattern.factor}};
    for (const auto& choices : pattern.choices) {
        const std::vector<Phrase> tails = choicesOf(choices);
        std::vector<Phrase> longer;
        for (const Phrase& head : made) {
            for (const Phrase& tail : tails) {
                const double probability = head.probability * tail.probability;
                // Probabilities of parts lie below 1, so the product only shrinks from here;
                // dropping it early saves combining it with every later part.
                if (probability < least) continue;
                longer.push_back({head.text + tail.text, probability,
                                  joinedReadings(head.readings, tail.readings)});
            }
        }
        made = std::move(longer);
    }
    return made;
}

void Collector::raise(const Phrase& phrase) {
    // An existing phrase keeps its readings and its madeByRule, and only its probability can rise.
    // A listed phrase that a pattern also makes thus does not count as made by rule.
    Phrase& known = m_phrases.try_emplace(phrase.text, phrase).first->second;
    known.probability = std::max(known.probability, phrase.probability);
}

void Collector::addCollocations(const Pattern& pattern) {
    for (Phrase& phrase : expand(pattern, 0)) {
        // The product of the parts is thrown away: the row's number is the rate itself, so 5 means
        // 5e-6. For the same reason expand is given no lower limit.
        phrase.probability = pattern.factor * kPerMillion;
        noteProbability(phrase);
        raise(phrase);
    }
}

void Collector::addGuesses(const std::vector<Pattern>& patterns) {
    std::vector<Phrase> guesses;
    for (const Pattern& pattern : patterns) {
        for (Phrase& phrase : expand(pattern, kLeastPatternPhrase)) {
            const bool isLong = utf8Length(phrase.text) > 2;
            if (isLong && phrase.probability < kLeastLongPatternPhrase) continue;
            // A word that a dictionary vouches for already has its own probability, and needs no
            // guess.
            if (m_usage.isAttested(phrase.text)) continue;
            // Bends the value towards the ceiling without reaching it: 8e-7 becomes 4e-7, and even
            // a huge product stays below 8e-7.
            phrase.probability = 1 / (1 / phrase.probability + 1 / kMostPatternPhrase);
            phrase.madeByRule = true;
            noteProbability(phrase);
            guesses.push_back(std::move(phrase));
        }
    }
    // A second pass, because a guess must be measured against all the others, also those made
    // after it. Beside a homophone of 5e-7, a guess of 4.5e-7 stays and one of 3e-7 goes.
    for (const Phrase& guess : guesses) {
        if (shareOfLikeliest(guess) >= kLeastGuessShare) raise(guess);
    }
}

void Collector::noteProbability(const Phrase& phrase) {
    // Only the first reading is noted. A sound not seen before starts from 0.
    double& likeliest = m_likeliest[homophoneKey(phrase.readings.front().reading)];
    likeliest = std::max(likeliest, phrase.probability);
}

double Collector::shareOfLikeliest(const Phrase& phrase) const {
    const double* likeliest = lookUp(m_likeliest, homophoneKey(phrase.readings.front().reading));
    return likeliest ? phrase.probability / *likeliest : 0;
}

bool Collector::isEvident(std::string_view text) const {
    // Every word of the likeliest division must itself lead its homophones; a single one that
    // loses to another makes the phrase worth keeping.
    return std::ranges::all_of(m_pronouncer.likeliestWords(text), [&](std::string_view word) {
        return shareOfLikeliest(phraseOf(word)) >= 1;
    });
}

void Collector::dropEvidentPhrases() {
    std::erase_if(m_phrases, [&](const auto& item) {
        const auto& [text, phrase] = item;
        // The cheap tests stand first, so that only rare, unattested phrases are divided into
        // words.
        return utf8Length(text) > 2 && phrase.probability < kLeastEvidentPhrase &&
               !m_usage.isAttested(text) && isEvident(text);
    });
}

// The reading itself; an erhua spelled out; and full tones for neutral ones, which many people
// would type for 朋友.
std::vector<Reading> Collector::waysToType(std::string_view text, const Reading& reading) const {
    Reading spelledOut = reading;
    std::ranges::replace(spelledOut, kErhua, Syllable{"er"});

    Reading fullTones = spelledOut;
    const auto characters = utf8Characters(text);
    for (std::size_t i = 0; i < fullTones.size(); ++i) {
        // The result of find is used unchecked, so the text may hold only characters that
        // m_characters knows.
        const Syllable& usual = m_characters.find(characters[i])->second.readings.front().syllable;
        // Restores a tone only where the neutral syllable is spelled like the character's usual
        // reading: peng2 you5 becomes peng2 you3. An erhua spelled out above can get its full tone
        // here too.
        if (fullTones[i] == Syllable{usual.spelling}) fullTones[i] = usual;
    }
    return {reading, spelledOut, fullTones};
}

std::vector<Word> Collector::words() const {
    std::vector<Word> words;
    for (const auto& [text, phrase] : m_phrases) {
        const std::vector<std::string> tags = m_usage.tags(text);
        // Shared by all readings of the phrase, since the full-tone form of one may be another
        // reading of its own.
        std::vector<Reading> added;
        for (const auto& [reading, share] : phrase.readings) {
            double probability = phrase.probability * share;
            for (const Reading& way : waysToType(text, reading)) {
                if (contains(added, way)) continue;
                added.push_back(way);
                words.push_back({text, way, probability, tags.empty() ? "" : tags.front(),
                                 m_usage.isAttested(text), phrase.madeByRule});
                // Lowered only after a form was really added, so repeated forms cost nothing: for
                // 朋友 the full-tone form is the second one added and gets 0.9.
                probability *= kOtherSpellingShare;
            }
        }
    }
    // Being stable, it leaves equally probable words in the order of their texts, which the map
    // provides.
    std::ranges::stable_sort(words, std::greater{}, &Word::probability);
    return words;
}

}  // namespace

std::vector<Word> collectWords(const Sources& sources, const Tables& tables, const Usage& usage,
                               const Characters& characters, Omissions& omissions) {
    Collector collector(sources, tables, usage, characters);
    collector.addListed(omissions);
    // Needs the probabilities of all listed texts, and comes before the collocations so that none
    // of those can be dropped. Phrases removed here remain in m_byTag for the patterns.
    collector.dropEvidentPhrases();
    for (const Pattern& pattern : tables.collocations) collector.addCollocations(pattern);
    // Comes last, so that guesses have to hold their own against listed words and collocations
    // alike.
    collector.addGuesses(tables.patterns);
    return collector.words();
}

}  // namespace zavu
