#include "tools/word_list/scoring.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace zavu {
namespace {

// The composer's own terms.
constexpr double kLengthBonus[] = {0, 0, 90, 250, 350, 450, 550, 650};
constexpr double kWordPenalty = 80;
constexpr double kCharacterFactor = 0.35;
constexpr std::string_view kFinalParticles[] = {"吧", "呢", "吗", "啊", "呀", "嘛", "啦", "哦"};
// Half of what it adds to these at the end of the input, so that they lose as much elsewhere.
constexpr double kFinalParticleDiscount = 75;

// A nat is a factor of e.
constexpr double kPointsPerNat = 30;
// Keeps scores positive. All paths cover the same syllables, so this favours none.
constexpr double kNatsPerSyllable = 13;
constexpr double kNatsPerWord = -0.7;
// The commonest characters are mostly typed within the listed phrases, and rare ones are wanted in
// names: outside the list, characters are more alike than their counts.
constexpr double kCharacterSlope = 0.8;
constexpr double kCharacterNats = -2.1;
// Low enough that a pair of a word and a character is chosen by its word.
constexpr double kListingSlope = 0.3;
constexpr double kListingNats = 8;

// Learned frequencies above 333 make the user dictionary decay.
constexpr double kMostFrequency = 280;
constexpr double kLeastFrequency = 160;
constexpr double kRarest = 1e-8;
constexpr double kLevelWord = 1e-6;
constexpr double kLevelCharacter = 1e-1;

constexpr double kWidestTrueGap = 140;
constexpr double kLevelSlope = 0.01;
constexpr double kSmallestStep = 0.01;

std::uint32_t frequencyOf(double probability, double levelFrom) {
    const double height = std::log(probability / kRarest) / std::log(levelFrom / kRarest);
    return static_cast<std::uint32_t>(
        std::lerp(kLeastFrequency, kMostFrequency, std::clamp(height, 0.0, 1.0)));
}

// What a word should add to a path, with the penalty that the composer will take off.
double pathPoints(double nats, std::size_t syllables) {
    const double granted = kNatsPerSyllable * static_cast<double>(syllables) + kNatsPerWord;
    return kPointsPerNat * (nats + granted) + kWordPenalty;
}

// A weight cannot bring a score below half the frequency; bend towards that floor, keeping order.
double aboveFloor(double score) {
    const double floor = kMostFrequency / 2 + 1;
    const double knee = floor + kPointsPerNat;
    return score >= knee ? score : floor + kPointsPerNat / (1 + (knee - score) / kPointsPerNat);
}

}  // namespace

Rank Rank::justBehind() const {
    return {frequency, score - kSmallestStep};
}

Rank Rank::lowest() const {
    return {frequency, kMostFrequency / 2 + score * kSmallestStep * kSmallestStep};
}

Rank wordRank(double probability, std::string_view text, std::size_t syllables) {
    const bool halved = text.ends_with("的") || text.ends_with("地") || text.ends_with("得");
    const double bonus = kLengthBonus[std::min(syllables, std::size(kLengthBonus) - 1)];
    const double points = pathPoints(std::log(probability), syllables);
    return {frequencyOf(probability, kLevelWord),
            aboveFloor(points - (halved ? bonus / 2 : bonus))};
}

Rank composingRank(double probability, std::string_view text) {
    const double discount = contains(kFinalParticles, text) ? kFinalParticleDiscount : 0;
    const double points = pathPoints(kCharacterSlope * std::log(probability) + kCharacterNats, 1);
    return {frequencyOf(probability, kLevelCharacter),
            aboveFloor((points - discount) / kCharacterFactor)};
}

Rank listingRank(double probability) {
    return {frequencyOf(probability, kLevelCharacter),
            aboveFloor(kPointsPerNat * (kListingSlope * std::log(probability) + kListingNats))};
}

double drawnTowards(double likeliest, double probability, double closeNats) {
    const double nats = std::log(likeliest / probability);
    return likeliest / std::exp(std::max(nats * kLevelSlope, nats - closeNats));
}

Rank withinReach(Rank rank, const Rank& best) {
    const double gap = best.score - rank.score;
    if (gap > kWidestTrueGap) {
        rank.score = best.score - std::lerp(kLeastFrequency, kWidestTrueGap, kWidestTrueGap / gap);
    }
    return rank;
}

std::string mutedTag(std::string_view tag) {
    std::string muted;
    for (const char c : tag) muted += isAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
    return muted;
}

}  // namespace zavu
