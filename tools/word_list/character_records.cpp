#include "tools/word_list/character_records.h"

#include <algorithm>

#include "lexicon/spelling.h"

namespace zavu {
namespace {

constexpr char kPlainClass[] = "0";
// The characters offered for the first of several syllables are ordered by class, and there class 4
// counts as plain. A fourth tone's high score for sentences would put it before all plain records,
// so that goes to a record which counts as class 3 there and is no tone's class elsewhere.
constexpr char kFourthToneComposingClass[] = "34";
constexpr int kFourthTone = 4;
constexpr char kNeutralClass[] = "5";
// With an empty tag, Shuangpin would put a numeral in the character's place.
constexpr char kUnknownTag[] = "x";

constexpr int kCharactersPerInitial = 9;
constexpr double kCloseNats = 3.2;
constexpr double kCommonCharacter = 5e-6;
// A character that is seldom written at all is seldom wanted by itself, however often a source
// counts it standing alone: below this share of all running words, inside words included, its
// probability falls with the square of that share.
constexpr double kWrittenOften = 3e-5;

// How often each character is written inside words under each of its readings, by keyOf.
using SharesInWords = TextMap<double>;

std::string keyOf(std::string_view text, const Syllable& syllable) {
    return std::string(text) + numberedPinyin({syllable});
}

SharesInWords sharesInWords(const std::vector<Word>& words) {
    SharesInWords shares;
    for (const Word& word : words) {
        const auto characters = utf8Characters(word.text);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            shares[keyOf(characters[i], word.reading[i])] += word.probability;
        }
    }
    return shares;
}

// Of a character read so, how often it is wanted by itself. The sources that count characters
// standing alone give some rare ones nearly the counts of common ones; how often a character is
// written at all, which the words tell, sets them apart.
double probabilityWanted(std::string_view text, const CharacterReading& reading,
                         const SharesInWords& inWords) {
    const double* inside = lookUp(inWords, keyOf(text, reading.syllable));
    const double allUses = reading.probability + (inside ? *inside : 0);
    return std::min(reading.probability, allUses * allUses / kWrittenOften);
}

// A character under one toneless syllable.
struct Listing {
    std::string text;
    const Character* character = nullptr;
    std::vector<const CharacterReading*> tones;  // The most usual first.
    double probability = 0;
    Rank rank;
    bool lifted = false;  // Its score says nothing of its chances in a sentence.

    const Syllable& syllable() const { return tones.front()->syllable; }
};

std::vector<Listing> listingsOf(const Characters& characters, const SharesInWords& inWords) {
    std::vector<Listing> listings;
    for (const auto& [text, character] : characters) {
        std::map<std::string, Listing> bySpelling;
        for (const CharacterReading& reading : character.readings) {
            Listing& listing =
                bySpelling.try_emplace(reading.syllable.spelling, Listing{text, &character})
                    .first->second;
            listing.tones.push_back(&reading);
            listing.probability += probabilityWanted(text, reading, inWords);
        }
        for (auto& [spelling, listing] : bySpelling) listings.push_back(std::move(listing));
    }
    std::ranges::stable_sort(listings, std::greater{}, &Listing::probability);
    return listings;
}

// A particle has no toned record, so it enters sentences by its plain one, whose score must then
// be on the composer's scale. Its common homophones rise with it, to stay within reach of learning.
void liftWithParticle(const std::vector<Listing*>& homophones) {
    const Listing* particle = homophones.front();
    if (!particle->syllable().isNeutral()) return;
    const double lift =
        composingRank(particle->probability, particle->text).score - particle->rank.score;
    for (Listing* listing : homophones) {
        if (lift <= 0 || listing->probability < kCommonCharacter) break;
        listing->rank.score += lift;
        listing->lifted = listing != particle;
    }
}

void rankListings(std::vector<Listing>& listings) {
    TextMap<std::vector<Listing*>> groups;
    for (Listing& listing : listings)
        groups[homophoneKey({listing.syllable()})].push_back(&listing);
    for (const auto& [key, homophones] : groups) {
        const double likeliest = homophones.front()->probability;
        for (Listing* listing : homophones) {
            listing->rank = listingRank(drawnTowards(likeliest, listing->probability, kCloseNats));
        }
        liftWithParticle(homophones);
    }
}

std::string usualTag(const CharacterReading& reading) {
    return reading.tags.empty() ? kUnknownTag : reading.tags.front();
}

void addTonedRecords(RecordList& records, const Listing& listing, const CharacterReading& reading,
                     const SharesInWords& inWords, const Tables& tables) {
    const std::string code = syllableCode(reading.syllable);
    const bool neutral = reading.syllable.isNeutral();
    const std::string toneClass = neutral ? kNeutralClass : std::to_string(reading.syllable.tone);
    const double probability = probabilityWanted(listing.text, reading, inWords);
    const Rank listed = listingRank(probability).justBehind();
    const Rank composing = composingRank(probability, listing.text);
    const std::string muted = mutedTag(usualTag(reading));
    const bool fourth = reading.syllable.tone == kFourthTone;
    records.add({code}, listing.text, neutral || fourth ? listed : composing, muted, toneClass);
    if (fourth) records.add({code}, listing.text, composing, muted, kFourthToneComposingClass);

    const Rank other = listed.justBehind();
    const auto* nameTags = lookUp(tables.nameTags, listing.text);
    if (nameTags && &reading == &listing.character->readings.front()) {
        for (const std::string& tag : *nameTags) {
            records.add({code}, listing.text, other, tag, toneClass);
        }
    }
    for (const auto& [letter, tag] : reading.suffixes) {
        records.add({code + letter}, listing.text, other, tag.empty() ? usualTag(reading) : tag,
                    {letter});
    }
}

// Shuangpin looks its first key up as it stands, not as the beginning of a syllable.
void addInitialRecords(RecordList& records, const std::vector<Listing>& listings) {
    std::map<char, int> added;
    for (const Listing& listing : listings) {
        const char initial = listing.syllable().spelling.front();
        if (isValidSyllable({&initial, 1}) || ++added[initial] > kCharactersPerInitial) continue;
        records.add({std::string(1, initial)}, listing.text, listingRank(listing.probability),
                    kUnknownTag, kPlainClass);
    }
}

}  // namespace

void addCharacterRecords(RecordList& records, const Characters& characters,
                         const std::vector<Word>& words, const Tables& tables) {
    const SharesInWords inWords = sharesInWords(words);
    std::vector<Listing> listings = listingsOf(characters, inWords);
    rankListings(listings);
    for (const Listing& listing : listings) {
        const std::string tag = usualTag(*listing.tones.front());
        records.add({syllableCode({listing.syllable().spelling})}, listing.text, listing.rank,
                    listing.lifted ? mutedTag(tag) : tag, kPlainClass);
        for (const CharacterReading* reading : listing.tones) {
            addTonedRecords(records, listing, *reading, inWords, tables);
        }
    }
    addInitialRecords(records, listings);
}

}  // namespace zavu
