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
constexpr double kFinalParticleBonus = 150;
constexpr std::string_view kParticles[] = {"吧", "呢", "吗", "啊", "呀", "嘛", "啦", "哦"};

// Points for each factor of e, and the factors of e that each syllable is granted so that scores
// are positive. All paths cover the same syllables, so the grant favours none.
constexpr double kPointsPerNat = 60;
constexpr double kNatsPerSyllable = 11;
constexpr double kNatsPerWord = 0;
constexpr double kNatsPerCharacter = 0;
constexpr double kListingNats = 17;

// Learned frequencies above 333 make the user dictionary decay.
constexpr double kMostFrequency = 300;
constexpr double kLeastFrequency = 220;
constexpr double kRarest = 1e-8;
constexpr double kCommonWord = 1e-6;
constexpr double kCommonCharacter = 1e-1;

constexpr double kWidestTrueGap = 200;

std::uint32_t frequencyUpTo(double probability, double common) {
    const double level = std::log(probability / kRarest) / std::log(common / kRarest);
    return static_cast<std::uint32_t>(
        std::lerp(kLeastFrequency, kMostFrequency, std::clamp(level, 0.0, 1.0)));
}

// What a word should add to a path, with the penalty that the composer will take off.
double pathPoints(double probability, int syllables) {
    const double nats = std::log(probability) + kNatsPerSyllable * syllables + kNatsPerWord;
    return kPointsPerNat * nats + kWordPenalty;
}

// A weight cannot bring a score below half the frequency; bend towards that floor, keeping order.
double aboveFloor(double score) {
    const double floor = kMostFrequency / 2;
    const double knee = floor + kPointsPerNat;
    return score >= knee ? score : floor + kPointsPerNat / (1 + (knee - score) / kPointsPerNat);
}

}  // namespace

std::uint32_t wordFrequency(double probability) {
    return frequencyUpTo(probability, kCommonWord);
}

std::uint32_t characterFrequency(double probability) {
    return frequencyUpTo(probability, kCommonCharacter);
}

double wordScore(double probability, std::string_view text, int syllables) {
    const bool halved = text.ends_with("的") || text.ends_with("地") || text.ends_with("得");
    const double bonus =
        kLengthBonus[std::min<std::size_t>(syllables, std::size(kLengthBonus) - 1)];
    return aboveFloor(pathPoints(probability, syllables) - (halved ? bonus / 2 : bonus));
}

double composingScore(double probability, std::string_view text) {
    const double bonus = contains(kParticles, text) ? kFinalParticleBonus / 2 : 0;
    const double points = pathPoints(probability, 1) + kPointsPerNat * kNatsPerCharacter - bonus;
    return aboveFloor(points / kCharacterFactor);
}

double listingScore(double probability) {
    return aboveFloor(kPointsPerNat / 2 * (std::log(probability) + kListingNats));
}

double learnableGap(double gap) {
    if (gap <= kWidestTrueGap) return gap;
    return std::lerp(kLeastFrequency, kWidestTrueGap, kWidestTrueGap / gap);
}

float weightPercentFor(double baseScore, std::uint32_t frequency) {
    return static_cast<float>(std::round(baseScore / frequency * 1e5) / 1e3);
}

}  // namespace zavu
