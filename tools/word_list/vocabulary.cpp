#include "tools/word_list/vocabulary.h"

#include <algorithm>
#include <map>

#include "tools/word_list/pronouncer.h"

namespace zavu {
namespace {

// What no dictionary vouches for must be this common. Two syllables can be many things, and a
// rare word in their place keeps the engine from composing two common characters.
constexpr double kLeastShortWord = 3e-8;
constexpr double kLeastLongWord = 1.2e-8;
constexpr double kLeastPatternPhrase = 3e-7;

constexpr double kOtherToneShare = 0.9;

struct Phrase {
    std::string text;
    double probability = 1;
    std::vector<WeightedReading> readings = {{}};
};

class Collector {
public:
    Collector(const Sources& sources, const Tables& tables, const Usage& usage,
              const Characters& characters)
        : m_tables(tables),
          m_usage(usage),
          m_characters(characters),
          m_pronouncer(sources, tables, usage, characters) {}

    void addListed(Omissions& omissions);
    void addPattern(const Pattern& pattern);
    std::vector<Word> words() const;

private:
    bool isWritable(std::string_view text) const;
    bool isWorthKeeping(std::string_view text) const;
    Phrase phraseOf(const std::string& text) const;
    std::vector<Phrase> choicesOf(const std::vector<std::string>& choices) const;
    std::string tagOf(std::string_view text) const;
    std::vector<Reading> waysToType(std::string_view text, const Reading& reading) const;

    const Tables& m_tables;
    const Usage& m_usage;
    const Characters& m_characters;
    Pronouncer m_pronouncer;
    std::map<std::string, Phrase> m_phrases;
    TextMap<std::vector<Phrase>> m_byTag;  // "<v>": the verbs, and "<v1>" those of one character.
};

bool Collector::isWritable(std::string_view text) const {
    return std::ranges::all_of(utf8Characters(text), [&](std::string_view character) {
        return m_characters.contains(character);
    });
}

bool Collector::isWorthKeeping(std::string_view text) const {
    const double least = utf8Length(text) == 2 ? kLeastShortWord : kLeastLongWord;
    return m_usage.isAttested(text) || m_usage.probability(text) >= least;
}

Phrase Collector::phraseOf(const std::string& text) const {
    return {text, m_usage.probability(text), m_pronouncer.readingsOf(text)};
}

void Collector::addListed(Omissions& omissions) {
    for (const std::string& text : m_usage.texts()) {
        if (!isWorthKeeping(text)) continue;
        if (!isWritable(text)) {
            ++omissions["words with a character outside the standard table"];
            continue;
        }
        const Phrase phrase = phraseOf(text);
        const std::size_t length = utf8Length(text);
        if (length > 1) m_phrases[text] = phrase;
        for (const std::string& tag : m_usage.tags(text)) {
            m_byTag[formatText("<%s%zu>", tag.c_str(), length)].push_back(phrase);
        }
    }
}

std::vector<Phrase> Collector::choicesOf(const std::vector<std::string>& choices) const {
    std::vector<Phrase> phrases;
    for (const std::string& choice : choices) {
        if (const auto* tagged = lookUp(m_byTag, choice)) {
            phrases.insert(phrases.end(), tagged->begin(), tagged->end());
        } else if (isWritable(choice)) {
            phrases.push_back(phraseOf(choice));
        } else {
            throw FileError("patterns.tsv", choice + " is neither a word nor a tag");
        }
    }
    return phrases;
}

void Collector::addPattern(const Pattern& pattern) {
    std::vector<Phrase> made = {{"", pattern.affinity}};
    for (const auto& choices : pattern.choices) {
        const std::vector<Phrase> tails = choicesOf(choices);
        std::vector<Phrase> longer;
        for (const Phrase& head : made) {
            for (const Phrase& tail : tails) {
                const double probability = head.probability * tail.probability;
                if (probability < kLeastPatternPhrase) continue;
                longer.push_back({head.text + tail.text, probability,
                                  joinedReadings(head.readings, tail.readings)});
            }
        }
        made = std::move(longer);
    }
    for (const Phrase& phrase : made) {
        const auto [known, added] = m_phrases.try_emplace(phrase.text, phrase);
        if (added || m_usage.isAttested(phrase.text)) continue;
        known->second.probability = std::max(known->second.probability, phrase.probability);
    }
}

std::string Collector::tagOf(std::string_view text) const {
    if (const auto* nameTags = lookUp(m_tables.nameTags, text)) return nameTags->front();
    const auto tags = m_usage.tags(text);
    return tags.empty() ? "" : tags.front();
}

// The reading itself; an erhua spelled out; and full tones for neutral ones, which many people
// would type for 朋友.
std::vector<Reading> Collector::waysToType(std::string_view text, const Reading& reading) const {
    std::vector<Reading> ways = {reading};
    Reading full = reading;
    std::ranges::replace(full, kErhua, Syllable{"er"});
    if (full != ways.back()) ways.push_back(full);

    const auto characters = utf8Characters(text);
    for (std::size_t i = 0; i < full.size(); ++i) {
        const Syllable& usual = m_characters.find(characters[i])->second.readings.front().syllable;
        if (full[i].tone == Syllable::kNeutral && full[i].spelling == usual.spelling) {
            full[i] = usual;
        }
    }
    if (full != ways.back()) ways.push_back(full);
    return ways;
}

std::vector<Word> Collector::words() const {
    std::vector<Word> words;
    for (const auto& [text, phrase] : m_phrases) {
        std::vector<Reading> added;
        for (const auto& [reading, share] : phrase.readings) {
            double probability = phrase.probability * share;
            for (const Reading& way : waysToType(text, reading)) {
                if (contains(added, way)) continue;
                added.push_back(way);
                words.push_back({text, way, probability, tagOf(text), m_usage.isAttested(text)});
                probability *= kOtherToneShare;
            }
        }
    }
    std::ranges::stable_sort(words, std::greater{}, &Word::probability);
    return words;
}

}  // namespace

std::vector<Word> collectWords(const Sources& sources, const Tables& tables, const Usage& usage,
                               const Characters& characters, Omissions& omissions) {
    Collector collector(sources, tables, usage, characters);
    collector.addListed(omissions);
    for (const Pattern& pattern : tables.patterns) collector.addPattern(pattern);
    return collector.words();
}

}  // namespace zavu
