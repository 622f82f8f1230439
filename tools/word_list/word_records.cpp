#include "tools/word_list/word_records.h"

#include <algorithm>

namespace zavu {
namespace {

constexpr char kWordClass[] = "1";
// Listed after the words of class 1 and never among abbreviations, but composed like any other.
constexpr char kPieceClass[] = "2";

constexpr double kCloseNats = 1.5;
// Someone who types two syllables and stops means 失去 rather than 是去.
constexpr double kPhraseShareAlone = 0.1;

double probabilityAlone(const Word* word) {
    return word->probability * (word->attested ? 1 : kPhraseShareAlone);
}

// 的人 and 了一 are only ever the middle of something.
bool beginsWithParticle(const Word& word) {
    return !word.attested && word.reading.front().isNeutral();
}

// What a word competes with when its letters are typed.
struct Rivalry {
    const Word* first = nullptr;      // To be listed first.
    const Word* likeliest = nullptr;  // In a sentence.
    // Scores grow with length, so 西安市 would always beat 现实 unless it is scored as if as short.
    std::size_t scoredLength = 0;
};

// The rivals stand in the order of their probability alone.
Rivalry rivalryOf(const Word& word, const std::vector<const Word*>& rivals) {
    Rivalry rivalry{.scoredLength = word.reading.size()};
    for (const Word* rival : rivals) {
        if (rival->reading.size() == word.reading.size()) {
            if (!rivalry.first) rivalry.first = rivalry.likeliest = rival;
            if (rival->probability > rivalry.likeliest->probability) rivalry.likeliest = rival;
        } else if (!rivalry.first) {
            rivalry.scoredLength = std::min(rivalry.scoredLength, rival->reading.size());
        }
    }
    return rivalry;
}

Rank listedRank(const Word& word, const Rivalry& rivalry, std::size_t syllables) {
    const Word& first = *rivalry.first;
    const double drawn =
        drawnTowards(probabilityAlone(&first), probabilityAlone(&word), kCloseNats);
    // Were the two scored by their own texts, the composer's terms could reverse their order.
    Rank rank =
        wordRank(drawn * first.probability / probabilityAlone(&first), first.text, syllables);
    rank.frequency = wordRank(drawn, first.text, syllables).frequency;
    return withinReach(rank, wordRank(first.probability, first.text, syllables));
}

void addWord(RecordList& records, const Word& word, const Rivalry& rivalry) {
    const std::vector<std::string> codes = syllableCodes(word.reading);
    const std::string tag = mutedTag(word.tag);
    if (codes.size() == 1) {
        // Like a word, it comes before the surnames that share its suffix letter.
        const Rank rank = wordRank(word.probability, word.text, word.reading.size());
        return records.add(codes, word.text, rank, tag, kErhua.spelling, word.madeByRule);
    }
    if (codes.size() > DictEntry::kMaxSyllables) {
        // It is found under its first seven syllables, where a word of just those must come first.
        const Rank rank = wordRank(word.probability, word.text, codes.size()).lowest();
        return records.add(codes, word.text, rank, tag, kWordClass, word.madeByRule);
    }
    const std::size_t syllables = std::min(codes.size(), rivalry.scoredLength);
    const Rank listed = listedRank(word, rivalry, syllables);
    records.add(codes, word.text, listed, tag, beginsWithParticle(word) ? kPieceClass : kWordClass,
                word.madeByRule);

    if (&word == rivalry.likeliest && &word != rivalry.first) {
        const Rank rank = wordRank(word.probability, word.text, syllables);
        records.add(codes, word.text, rank, tag, kPieceClass, word.madeByRule);
    }
}

// Far down, where the bonuses that its tag earns cannot bring it into a sentence.
void addNameRecords(RecordList& records, const Word& word, const Tables& tables) {
    const auto* nameTags = lookUp(tables.nameTags, word.text);
    if (!nameTags) return;
    const Rank rank = wordRank(word.probability, word.text, word.reading.size()).lowest();
    for (const std::string& tag : *nameTags) {
        records.add(syllableCodes(word.reading), word.text, rank, tag, kPieceClass);
    }
}

}  // namespace

void addWordRecords(RecordList& records, const std::vector<Word>& words, const Tables& tables) {
    std::vector<const Word*> ordered;
    for (const Word& word : words) ordered.push_back(&word);
    std::ranges::stable_sort(ordered, std::greater{}, probabilityAlone);

    TextMap<std::vector<const Word*>> rivals;
    for (const Word* word : ordered) rivals[homophoneKey(word->reading)].push_back(word);
    for (const Word* word : ordered) {
        addWord(records, *word, rivalryOf(*word, rivals.at(homophoneKey(word->reading))));
        addNameRecords(records, *word, tables);
    }
}

}  // namespace zavu
