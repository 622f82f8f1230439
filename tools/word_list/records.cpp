#include "tools/word_list/records.h"

#include <algorithm>

#include "lexicon/syllable_code.h"
#include "tools/word_list/scoring.h"

namespace zavu {
namespace {

constexpr char kPlainClass[] = "0";
constexpr char kWordClass[] = "1";
constexpr char kNeutralClass[] = "5";

// A tag that no rule asks for. An empty one would make Shuangpin look for a numeral instead.
constexpr char kInertTag[] = "x";
// Of several records of one text the best survives, and that should be the plain one.
constexpr double kStepBehind = 0.5;
constexpr double kCommonCharacter = 2e-5;
constexpr double kCommonParticle = 1e-4;

// A character under one toneless syllable.
struct Listing {
    std::string text;
    const Character* character = nullptr;
    std::vector<const CharacterReading*> tones;  // The most usual first.
    double probability = 0;
    double score = 0;
    bool lifted = false;  // Its score says nothing of its chances in a sentence.

    const CharacterReading& usual() const { return *tones.front(); }
};

// The same for all readings that fuzzy matching offers together.
std::string homophoneKey(const Reading& reading) {
    std::string key;
    for (const Syllable& syllable : reading) {
        const std::string twin = retroflexTwin(syllable.spelling);
        key += (twin.size() > syllable.spelling.size() ? twin : syllable.spelling) + ' ';
    }
    return key;
}

std::vector<Listing> listingsOf(const Characters& characters) {
    std::vector<Listing> listings;
    for (const auto& [text, character] : characters) {
        const std::size_t first = listings.size();
        for (const CharacterReading& reading : character.readings) {
            auto listing = std::find_if(listings.begin() + first, listings.end(), [&](auto& other) {
                return other.usual().syllable.spelling == reading.syllable.spelling;
            });
            if (listing == listings.end()) listing = listings.insert(listing, {text, &character});
            listing->tones.push_back(&reading);
            listing->probability += reading.probability;
        }
    }
    std::ranges::stable_sort(listings, std::greater{}, &Listing::probability);
    return listings;
}

// A particle has no toned record, so it enters sentences by its plain one, whose score must then
// be on the composer's scale. Its common homophones rise with it, to stay within reach of learning.
void scoreHomophones(const std::vector<Listing*>& homophones) {
    const double best = listingScore(homophones.front()->probability);
    for (Listing* listing : homophones) {
        listing->score = best - learnableGap(best - listingScore(listing->probability));
    }
    const auto particle = std::ranges::find_if(homophones, [](const Listing* listing) {
        return listing->usual().syllable.tone == Syllable::kNeutral &&
               listing->probability >= kCommonParticle;
    });
    if (particle == homophones.end()) return;

    const double lift =
        composingScore((*particle)->probability, (*particle)->text) - (*particle)->score;
    for (Listing* listing : homophones) {
        if (lift <= 0 || listing->probability < kCommonCharacter) break;
        listing->score += lift;
        listing->lifted = listing != *particle;
    }
}

void scoreListings(std::vector<Listing>& listings) {
    TextMap<std::vector<Listing*>> groups;
    for (Listing& listing : listings) {
        groups[homophoneKey({listing.usual().syllable})].push_back(&listing);
    }
    for (const auto& [key, homophones] : groups) scoreHomophones(homophones);
}

// A character tagged as a conjunction is composed only between two like words, so that tag goes to
// a record of its own.
std::string mainTag(const CharacterReading& reading) {
    const auto tag = std::ranges::find_if(reading.tags, [](auto& name) { return name != "c"; });
    return tag == reading.tags.end() ? kInertTag : *tag;
}

// After a numeral the composer swaps any character, even a measure word, for the most frequent
// noun.
std::string composingTag(const std::string& tag) {
    return tag == "m" ? "mq" : tag;
}

class RecordWriter {
public:
    RecordWriter(const Tables& tables, Omissions& omissions)
        : m_tables(tables), m_omissions(omissions) {}

    void addCharacter(const Listing& listing);
    void addWords(const std::vector<Word>& words);
    std::vector<DictEntry> take() { return std::move(m_entries); }

private:
    void add(WordRecord record, double score);
    void addTone(const Listing& listing, const CharacterReading& reading);

    const Tables& m_tables;
    Omissions& m_omissions;
    std::vector<DictEntry> m_entries;
};

void RecordWriter::add(WordRecord record, double score) {
    record.weightPercent = weightPercentFor(score, record.frequency);
    if (const auto entry = DictEntry::pack(record)) {
        m_entries.push_back(*entry);
    } else {
        ++m_omissions["words too long for a record"];
    }
}

void RecordWriter::addCharacter(const Listing& listing) {
    const Syllable toneless{listing.usual().syllable.spelling};
    add({{syllableCode(toneless)},
         listing.text,
         characterFrequency(listing.probability),
         listing.lifted ? kInertTag : mainTag(listing.usual()),
         kPlainClass},
        listing.score);
    for (const CharacterReading* reading : listing.tones) addTone(listing, *reading);
}

void RecordWriter::addTone(const Listing& listing, const CharacterReading& reading) {
    const std::string code = syllableCode(reading.syllable);
    const bool neutral = reading.syllable.tone == Syllable::kNeutral;
    const auto addAs = [&](const std::string& suffix, const std::string& tag, double score) {
        const std::string toneClass = neutral ? kNeutralClass : code.substr(code.size() - 1);
        add({{code + suffix},
             listing.text,
             characterFrequency(reading.probability),
             tag,
             suffix.empty() ? toneClass : suffix},
            score);
    };

    const double listed = std::min(listing.score, listingScore(reading.probability)) - kStepBehind;
    const double score = neutral ? listed : composingScore(reading.probability, listing.text);
    const std::string tag = mainTag(reading);
    addAs("", composingTag(tag), score);
    for (const std::string& other : reading.tags) {
        if (other != tag) addAs("", composingTag(other), score - kStepBehind);
    }
    const auto* nameTags = lookUp(m_tables.nameTags, listing.text);
    if (nameTags && &reading == &listing.character->readings.front()) {
        for (const std::string& nameTag : *nameTags) addAs("", nameTag, score - kStepBehind);
    }
    for (const char letter : reading.suffixLetters + listing.character->strokes.substr(0, 1)) {
        addAs({letter}, tag, std::min(listed, score - kStepBehind));
    }
}

void RecordWriter::addWords(const std::vector<Word>& words) {
    TextMap<double> bestScores;
    for (const Word& word : words) {
        const auto codes = syllableCodes(word.reading);
        const auto frequency = wordFrequency(word.probability);
        if (codes.size() == 1) {
            add({codes, word.text, frequency, word.tag, kErhua.spelling},
                listingScore(word.probability * 1e2));
            continue;
        }
        const double score = wordScore(word.probability, word.text, static_cast<int>(codes.size()));
        const double best = bestScores.try_emplace(homophoneKey(word.reading), score).first->second;
        add({codes, word.text, frequency, composingTag(word.tag), kWordClass},
            best - learnableGap(best - score));
    }
}

}  // namespace

std::vector<DictEntry> makeRecords(const Characters& characters, const std::vector<Word>& words,
                                   const Tables& tables, Omissions& omissions) {
    RecordWriter writer(tables, omissions);
    std::vector<Listing> listings = listingsOf(characters);
    scoreListings(listings);
    for (const Listing& listing : listings) writer.addCharacter(listing);
    writer.addWords(words);
    return writer.take();
}

}  // namespace zavu
