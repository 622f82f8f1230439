/*
 * Estimates how probable a text is by weighing the written, spread, spoken and web figures against
 * each other. The web rankings give only an order, so the constructor first turns ranks into
 * probabilities in m_web and then removes runs that are mere fragments. After that nothing
 * changes, and the public methods only look things up. Sources and Tables are held by reference
 * and must outlive the Usage.
 */
#include "tools/word_list/usage.h"

#include <algorithm>
#include <cmath>

namespace zavu {
namespace {

// Zipf's law, fitted to the written counts of the words that the rankings hold.
constexpr double kZipfScale = 0.2;
// Ranks start from here instead of 1, which flattens the top of the curve: the first word gets
// about 0.0018 before weighting.
constexpr double kZipfOffset = 60;
constexpr double kZipfExponent = 1.15;
constexpr double kFirstRankingWeight = 0.75;

constexpr double kWrittenWeight = 0.22;
constexpr double kSpreadWeight = 0.3;
constexpr double kSpokenWeight = 0.24;
constexpr double kWebWeight = 0.24;
// Below 1, so that what one source alone overrates counts for less than what all agree on.
constexpr double kBlendExponent = 0.5;

// A ranking counts a character inside words too.
constexpr double kWebShareAlone = 0.1;
// The other sources cut 我的 and 是一个 apart, so their silence says nothing against a phrase.
constexpr double kWebShareOfPhrase = 0.4;
// A run that is nearly always part of one longer run, as 自然而 is, was only a step towards it.
constexpr double kFragmentShare = 0.6;

constexpr double kPreferredLead = 1.1;
constexpr double kLeastAttested = 3e-8;
// The floor for everything else. It is above 0 because callers divide by probabilities.
constexpr double kLeast = 1e-9;

double probabilityIn(const Probabilities& probabilities, std::string_view text) {
    const double* probability = lookUp(probabilities, text);
    return probability ? *probability : 0;
}

struct Opinion {
    double weight;
    double probability;
};

double blend(std::initializer_list<Opinion> opinions) {
    double sum = 0;
    double weights = 0;
    for (const auto& [weight, probability] : opinions) {
        // With equal weights, 4e-6 and 0 blend to 1e-6, where a plain mean would give 2e-6; two
        // opinions of 4e-6 stay at 4e-6.
        sum += weight * std::pow(probability, kBlendExponent);
        weights += weight;
    }
    return std::pow(sum / weights, 1 / kBlendExponent);
}

}  // namespace

Usage::Usage(const Sources& sources, const Tables& tables) : m_sources(sources), m_tables(tables) {
    addWebRanking(sources.webRankings.front(), kFirstRankingWeight);
    addWebRanking(sources.webRankings.back(), 1 - kFirstRankingWeight);
    // Compares the sums of both rankings, so it must come after they are added.
    dropWebFragments();
}

void Usage::addWebRanking(const std::vector<std::string>& ranking, double weight) {
    double rank = kZipfOffset;
    for (const std::string& text : ranking) {
        const bool character = utf8Length(text) == 1;
        const double probability = weight * kZipfScale / std::pow(rank, kZipfExponent);
        m_web[text] += character ? probability * kWebShareAlone : probability;
        // Characters do not use up a rank, so longer runs are ranked only among themselves.
        if (!character) ++rank;
    }
}

void Usage::dropWebFragments() {
    std::vector<std::string> fragments;
    for (const auto& [text, probability] : m_web) {
        // Cuts at every byte. A cut inside a character does no harm, as its halves match no key.
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
            for (const std::string& part : {text.substr(0, cut), text.substr(cut)}) {
                const double* whole = lookUp(m_web, part);
                // If 自然而 has 1e-6 and 自然而然 has 7e-7, the longer run accounts for more than 0.6 of
                // the shorter, which goes. Single characters and attested words stay.
                if (whole && probability > *whole * kFragmentShare && utf8Length(part) > 1 &&
                    !isAttested(part)) {
                    fragments.push_back(part);
                }
            }
        }
    }
    // Erased only now, so that the loop's iterators stay valid and every run is judged against the
    // full map.
    for (const std::string& fragment : fragments) m_web.erase(fragment);
}

double Usage::probability(std::string_view text) const {
    const std::string* rival = lookUp(m_tables.preferredTo, text);
    // The rival's figure comes from counted, not from probability, so two texts preferred to each
    // other cannot recurse without end.
    return std::max(counted(text), rival ? counted(*rival) * kPreferredLead : 0);
}

double Usage::counted(std::string_view text) const {
    const double web = probabilityIn(m_web, text);
    // Takes the highest of four claims, so a later one can only lift the blend, never lower it.
    return std::max({
        blend({{kWrittenWeight, probabilityIn(m_sources.written, text)},
               {kSpreadWeight, probabilityIn(m_sources.spread, text)},
               {kSpokenWeight, probabilityIn(m_sources.spoken, text)},
               {kWebWeight, web}}),
        utf8Length(text) > 1 ? web * kWebShareOfPhrase : 0,
        probabilityIn(m_tables.leastProbabilities, text),
        isAttested(text) ? kLeastAttested : kLeast,
    });
}

std::vector<std::string> Usage::tags(std::string_view text) const {
    // Our own table replaces the source's tag altogether. A source tag that tagForSourceTag does
    // not know yields no tag.
    if (const auto* tags = lookUp(m_tables.tags, text)) return *tags;
    const std::string* sourceTag = lookUp(m_sources.writtenTags, text);
    const std::string* tag = sourceTag ? lookUp(m_tables.tagForSourceTag, *sourceTag) : nullptr;
    if (!tag) return {};
    return {*tag};
}

bool Usage::isAttested(std::string_view text) const {
    return m_sources.senses.contains(text) || m_sources.standardWords.contains(text) ||
           m_tables.leastProbabilities.contains(text);
}

std::vector<std::string> Usage::texts() const {
    std::vector<std::string> texts;
    const auto addKeys = [&](const auto&... maps) {
        (..., std::ranges::for_each(maps, [&](const auto& item) { texts.push_back(item.first); }));
    };
    addKeys(m_sources.senses, m_sources.standardWords, m_sources.written, m_sources.spoken, m_web,
            m_tables.leastProbabilities, m_tables.nameTags);
    // unique removes only neighbouring duplicates, so the sort has to come first.
    std::ranges::sort(texts);
    texts.erase(std::ranges::unique(texts).begin(), texts.end());
    return texts;
}

}  // namespace zavu
