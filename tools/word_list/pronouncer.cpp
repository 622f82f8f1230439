/*
 * Finds the readings of a text, each with a share that weighs it against the first. A single
 * character uses the character table. Longer text is looked up whole, and failing that is cut into
 * its likeliest words, whose readings are found by recursion and joined. The dictionary lookup
 * also decides which multi-character words the cut may use.
 */
#include "tools/word_list/pronouncer.h"

#include <algorithm>

namespace zavu {
namespace {

// Goes to each source reading after the first. Joined to a share of 1 it falls below
// kLeastJoinedShare and drops out.
constexpr double kOtherReadingShare = 0.05;
constexpr double kLeastJoinedShare = 0.2;

}  // namespace

std::vector<WeightedReading> joinedReadings(const std::vector<WeightedReading>& left,
                                            const std::vector<WeightedReading>& right) {
    std::vector<WeightedReading> joined;
    for (const WeightedReading& head : left) {
        for (const WeightedReading& tail : right) {
            WeightedReading whole{head.reading, head.share * tail.share};
            whole.reading.insert(whole.reading.end(), tail.reading.begin(), tail.reading.end());
            // The first pair stays whatever its share, so two non-empty lists never join to
            // nothing. After it, 0.5 * 0.5 = 0.25 stays and 0.5 * 0.3 = 0.15 goes.
            if (joined.empty() || whole.share >= kLeastJoinedShare) joined.push_back(whole);
        }
    }
    return joined;
}

std::vector<WeightedReading> Pronouncer::readingsOf(std::string_view text) const {
    if (utf8Length(text) == 1) return ofCharacter(text);
    if (auto readings = fromDictionaries(text); !readings.empty()) return readings;
    if (const Reading* reading = lookUp(m_sources.otherReadings, text)) return {{*reading}};

    // One empty reading to join onto, since an empty list would yield nothing. The recursion ends
    // because the whole text is in no dictionary here, so each word is shorter than it.
    std::vector<WeightedReading> readings(1);
    for (const std::string_view word : likeliestWords(text)) {
        readings = joinedReadings(readings, readingsOf(word));
    }
    return readings;
}

std::vector<WeightedReading> Pronouncer::ofCharacter(std::string_view text) const {
    const auto& known = m_characters.find(text)->second.readings;
    std::vector<WeightedReading> readings;
    for (const CharacterReading& reading : known) {
        readings.push_back({{reading.syllable}, reading.probability / known.front().probability});
    }
    return readings;
}

std::vector<WeightedReading> Pronouncer::fromDictionaries(std::string_view text) const {
    if (const auto own = m_tables.readings.find(text); own != m_tables.readings.end()) {
        return own->second;
    }
    std::vector<WeightedReading> readings;
    // The first reading added gets share 1 and a repeat is ignored, so the order of the calls
    // below decides which one counts as usual.
    const auto add = [&](const Reading& reading) {
        if (std::ranges::count(readings, reading, &WeightedReading::reading) > 0) return;
        readings.push_back({reading, readings.empty() ? 1 : kOtherReadingShare});
    };
    if (const Reading* standard = lookUp(m_sources.standardWords, text)) add(*standard);
    if (const auto* senses = lookUp(m_sources.senses, text)) {
        // The senses stand in alphabetical order, so another list must say which is the usual one.
        const Reading* usual = lookUp(m_sources.otherReadings, text);
        if (usual && std::ranges::count(*senses, *usual, &DictionarySense::reading)) add(*usual);
        for (const DictionarySense& sense : *senses) add(sense.reading);
    }
    return readings;
}

// Keeps the likeliest cut up to each byte offset and extends it word by word. With AB at 1e-5 and
// A, B and C at 1e-3 each, AB+C scores 1e-8 and beats A+B+C at 1e-9. The result points into the
// text, which must outlive it.
std::vector<std::string_view> Pronouncer::likeliestWords(std::string_view text) const {
    struct Cut {
        double probability = 0;
        std::vector<std::string_view> words;
    };
    // By the byte at which the words end.
    std::vector<Cut> best(text.size() + 1);
    best.front().probability = 1;
    for (std::size_t begin = 0; begin < text.size(); begin += utf8SequenceLength(text[begin])) {
        for (std::size_t end = begin; end < text.size();) {
            end += utf8SequenceLength(text[end]);
            const std::string_view word = text.substr(begin, end - begin);
            if (utf8Length(word) > 1 && fromDictionaries(word).empty()) continue;
            const double probability = best[begin].probability * m_usage.probability(word);
            if (probability <= best[end].probability) continue;
            best[end] = {probability, best[begin].words};
            best[end].words.push_back(word);
        }
    }
    return best.back().words;
}

}  // namespace zavu
