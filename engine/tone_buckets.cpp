#include "engine/tone_buckets.h"

#include <utility>

#include "engine/key_rules.h"
#include "engine/result_filters.h"

namespace zavu {
namespace {

constexpr int kFiveToneArrangement = 1;
constexpr std::size_t kMinFiveToneCharacters = 4;
constexpr std::string_view kTonedClasses = "01234";
constexpr std::string_view kTonedAndNeutralClasses = "012345";

bool isClassOnly(const DictEntry& entry, std::string_view classes) {
    const std::string_view markers = entry.markers();
    return markers.empty() || (markers.size() == 1 && isOneOf(markers.front(), classes));
}

bool isListOfCharacters(const Pipeline& run) {
    int characters = 0;
    for (const MatchResult& result : run.results) {
        if (!isPlainWord(result)) return false;
        const DictEntry& entry = run.entryOf(result);
        if (contains(run.state.parse.altSegTexts, entry.wordText())) continue;
        if (entry.numSyllables() != 1) return false;
        if (std::ranges::any_of(entry.markers().substr(0, 2), isMarkerLetter)) continue;
        if (!isClassOnly(entry, kTonedAndNeutralClasses)) return false;
        ++characters;
    }
    return characters >= 2;
}

// The arrangements take plain characters only, which would push the word asked for down the row.
bool beginsWithTypedErhua(const Pipeline& run) {
    return run.lastSylSuffix == 'r' && isOneOf('r', run.entryOf(run.results.front()).markers());
}

// The first characters of the list, which compete for its leading places.
class Contest {
public:
    struct Character {
        std::size_t index = 0;  // In the list.
        float score = 0;
        CharReading reading;
        bool placed = false;
    };
    using Place = const Character*;  // Null while it is vacant.

    explicit Contest(Pipeline& run) : m_run(run) {}

    template <typename Eligible>
    void admit(std::size_t count, Eligible isEligible) {
        std::vector<CharQuery> queries;
        for (std::size_t i = 0; i < m_run.results.size() && m_characters.size() < count; ++i) {
            const MatchResult& result = m_run.results[i];
            const DictEntry& entry = m_run.entryOf(result);
            if (entry.numSyllables() != 1 || !isEligible(result, entry)) continue;
            m_characters.push_back({i, result.score});
            queries.push_back({entry.syllableCode(0), entry.wordText()});
        }
        const std::vector<CharReading> readings = m_run.state.dicts.charReadings.find(queries);
        for (std::size_t i = 0; i < readings.size(); ++i) m_characters[i].reading = readings[i];
    }

    std::span<const Character> characters() const { return m_characters; }

    template <typename Predicate>
    Place takeFirst(Predicate wanted) {
        for (Character& character : m_characters) {
            if (!character.placed && wanted(character)) return take(&character);
        }
        return nullptr;
    }

    Place takeFirst() {
        return takeFirst([](const Character&) { return true; });
    }

    // The best score among the first `count` that have no place yet.
    Place takeBest(std::size_t count) {
        Character* best = nullptr;
        for (Character& character : m_characters) {
            if (character.placed) continue;
            if (!best || character.score > best->score) best = &character;
            if (--count == 0) break;
        }
        return take(best);
    }

    // Says that the character stands where its tone belongs.
    Place marked(Place place) {
        if (place) m_run.results[place->index].toneBucketed = true;
        return place;
    }

    void moveToFront(std::span<const Place> places) {
        MatchList front;
        for (const Place place : places) {
            if (place) front.push_back(m_run.results[place->index]);
        }
        // Only the candidates up to the last contestant change places.
        for (std::size_t next = 0; const Character& character : m_characters) {
            const auto rest = m_run.results.begin();
            front.insert(front.end(), rest + next, rest + character.index + !character.placed);
            next = character.index + 1;
        }
        std::ranges::move(front, m_run.results.begin());
    }

private:
    static Place take(Character* character) {
        if (character) character->placed = true;
        return character;
    }

    Pipeline& m_run;
    std::vector<Character> m_characters;
};

using Character = Contest::Character;

// The best character, then one each of the tones 2, 3, 4 and 1.
void toneBucketSingleSyl(Pipeline& run) {
    constexpr int kTones[] = {2, 3, 4, 1};
    const auto pageSize = static_cast<std::size_t>(pageLimit());
    Contest contest(run);
    // Each place that is filled lets one more character move up for the next vacant one.
    contest.admit(pageSize + std::size(kTones), [](const MatchResult&, const DictEntry& entry) {
        return isClassOnly(entry, kTonedClasses);
    });
    const auto characters = contest.characters();

    std::vector<Contest::Place> places{contest.takeFirst()};
    for (const int tone : kTones) {
        places.push_back(contest.marked(contest.takeFirst([&](const Character& character) {
            return character.reading.tone == tone &&
                   std::cmp_less(&character - characters.data(), pageSize - 1);
        })));
    }
    for (Contest::Place& place : places) {
        if (!place) place = contest.takeBest(pageSize - 1);
    }
    contest.moveToFront(places);
}

Contest::Place takeFifthPlace(Contest& contest) {
    const auto isNeutral = [](const Character& character) { return character.reading.neutral; };
    if (const Contest::Place neutral = contest.takeFirst(isNeutral)) return contest.marked(neutral);

    const auto characters = contest.characters();
    const auto sharesFirstTone = [&](const Character& character) {
        return character.reading.tone == characters.front().reading.tone;
    };
    return std::ranges::count_if(characters, sharesFirstTone) >= 2 ? contest.takeFirst() : nullptr;
}

// The tones 1 to 4 in the places of their digits, then the neutral tone; the best one is selected.
void toneBucketB(Pipeline& run) {
    const auto pageSize = static_cast<std::size_t>(pageLimit());
    Contest contest(run);
    contest.admit(pageSize, [](const MatchResult& result, const DictEntry& entry) {
        return result.score > 0 && isClassOnly(entry, kTonedAndNeutralClasses);
    });
    if (contest.characters().size() < kMinFiveToneCharacters) return;

    const auto takeTone = [&](int tone, bool neutral) {
        return contest.takeFirst([&](const Character& character) {
            return character.reading.tone == tone && character.reading.neutral == neutral;
        });
    };
    std::array<Contest::Place, 5> places{};
    places.back() = takeFifthPlace(contest);
    for (int tone = 1; tone <= 4; ++tone) places[tone - 1] = contest.marked(takeTone(tone, false));
    for (int tone = 1; tone <= 4; ++tone) {
        Contest::Place& place = places[tone - 1];
        if (!place) place = takeTone(tone, true);
        if (!place) place = contest.takeBest(pageSize);
    }
    if (!places.back()) places.back() = contest.takeBest(pageSize);
    contest.moveToFront(places);

    const auto front = std::span(run.results).first(std::min(places.size(), run.results.size()));
    run.state.list.defaultSelection =
        static_cast<int>(std::ranges::max_element(front, {}, &MatchResult::score) - front.begin());
}

}  // namespace

void arrangeByTone(Pipeline& run) {
    InputState& state = run.state;
    state.list.defaultSelection = -1;
    if (state.parse.parsedHasTone || hasTypedTone(state.input)) return;
    if (!state.modes.isShuangpin() && state.parse.parsedSyllables.size() >= 2) return;
    if (!isListOfCharacters(run) || beginsWithTypedErhua(run)) return;

    if (g_config.tone_bucket == kFiveToneArrangement) {
        toneBucketB(run);
    } else {
        toneBucketSingleSyl(run);
    }
}

}  // namespace zavu
