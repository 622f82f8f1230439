#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// From probabilities to the numbers of a record.
//
// The composer adds up base scores, so a base score is the logarithm of the probability, shifted to
// cancel the composer's own terms: the best sum is then the likeliest sentence. The frequency
// orders the abbreviation lists and is what a word gains by being chosen. Among common words it is
// level, because the composer prefers the path with the most frequent word to the better sum.
namespace zavu {

struct Rank {
    std::uint32_t frequency = 0;
    double score = 0;

    // Of several records of one text the best survives and is learned; this one must not.
    Rank justBehind() const;
    // Behind every other record, but in the same order among its like.
    Rank lowest() const;
};

Rank wordRank(double probability, std::string_view text, std::size_t syllables);
// For the record by which a character enters a sentence.
Rank composingRank(double probability, std::string_view text);
// For the records that only list it.
Rank listingRank(double probability);

// Each use adds but one point to a learned word, so homophones within `closeNats` of the likeliest
// are drawn level with it, and use alone orders them. The others move up by as much.
double drawnTowards(double likeliest, double probability, double closeNats);
// Never so far behind the best homophone that choosing it would not put it first.
Rank withinReach(Rank rank, const Rank& best);

// The composer's bonuses for parts of speech outweigh any difference of probability, and make
// sentences worse. Its rules pass over a tag in capitals.
std::string mutedTag(std::string_view tag);

}  // namespace zavu
