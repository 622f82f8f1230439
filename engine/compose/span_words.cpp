/*
 * Collects, for each run of typed syllables, the best dictionary word overall and the best of
 * several word classes, for the sequence composer to choose from. For each start position
 * `wordsBeginningAt` grows the run syllable by syllable: `SpanKeys` makes its index keys and a
 * fresh `SpanFiller` sorts the words found under them into the slots of one `ComposePath`. Row and
 * column of `SpanTable` are thus start and length. Once all rows exist, a second pass favours
 * surnames that stand before a title or given name.
 */
#include "engine/compose/span_words.h"

#include <optional>
#include <utility>

#include "engine/key_rules.h"
#include "engine/match_result.h"
#include "engine/typed_input.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxSpanKeys = 256;

// Indexed by syllable count, so `SpanTable::kMaxSpan` may not exceed 7 without more values here.
constexpr float composeLengthBonus[] = {0, 0, 90, 250, 350, 450, 550, 650};
constexpr float kCharacterWeight = 0.35f;
constexpr float kErhuaBonus = 30;
constexpr float kDurativeBonus = 20;
constexpr float kPrepositionBonus = 10;
constexpr std::uint32_t kSurnameBonus = 30;

constexpr std::string_view composeParticles[] = {"吧", "呢", "吗", "啊", "呀", "嘛", "啦", "哦"};

// `at` returns references, so the answer for a run without words has to outlive the call.
const ComposePath kNoWords;

bool beginsWithOneOf(std::string_view tag, std::string_view letters) {
    return !tag.empty() && isOneOf(tag.front(), letters);
}

bool isTitleOrGivenName(std::string_view tag) {
    return tag == "nc" || tag == "r2";
}

// The text must be longer than the suffix, so 着 alone does not count as ending in 着.
bool endsWithSuffix(std::string_view text, std::string_view suffix) {
    return text.size() > suffix.size() && text.ends_with(suffix);
}

// A syllable that is only offered when its part-of-speech or stroke letter is typed: ma3s.
bool hasSuffixLetter(std::string_view code) {
    const char last = code.empty() ? '\0' : lowerAscii(code.back());
    // A final r is left out, as it also spells erhua. Asking for a digit keeps the last letter of
    // a plain spelling from being taken for a marker.
    return last != 'r' && isMarkerLetter(last) && std::ranges::any_of(code, isAsciiDigit);
}

std::string normalizeSyllableKey(std::string_view code) {
    return lowerAscii(stripDigits(code));
}

// A base score of 100 gives 35, plus 3 for the tag f or 1 for one of the listed one-letter tags.
// Longer tags such as r1 get no extra.
float characterScore(const DictEntry& word) {
    const std::string_view tag = word.posTag();
    const float bonus = tag == "f" ? 3 : tag.size() == 1 && isOneOf(tag.front(), "cmqurv") ? 1 : 0;
    return word.baseScore() * kCharacterWeight + bonus;
}

// An ending in 的, 地 or 得 halves the length bonus: three syllables with a base score of 100 make
// 100 + 125 = 225 instead of 350. The erhua bonus goes by the letters of the last syllable, so a
// full er earns it too.
float longWordScore(const DictEntry& word) {
    const std::string_view text = word.wordText();
    const bool endsWithDe =
        endsWithSuffix(text, "的") || endsWithSuffix(text, "地") || endsWithSuffix(text, "得");
    float score = word.baseScore() + composeLengthBonus[word.numSyllables()] / (endsWithDe ? 2 : 1);
    if (normalizeSyllableKey(word.lastSyllableCode()).ends_with('r')) score += kErhuaBonus;
    if (word.posTag().starts_with('v') && endsWithSuffix(text, "着")) score += kDurativeBonus;
    return score;
}

std::optional<WordSlot> particleSlot(std::string_view text) {
    if (text == "得") return WordSlot::ComplementMarker;
    if (text == "地") return WordSlot::AdverbMarker;
    if (text == "着") return WordSlot::AspectMarker;
    if (isModalParticle(text)) return WordSlot::ModalParticle;
    // Other particles, such as 的 and 了, have no slot and can only become the best word.
    return std::nullopt;
}

// A word without a slot still competes for `Best`. That goes for one-syllable nouns as well, since
// `Noun` takes only longer words.
std::optional<WordSlot> classSlot(const DictEntry& word) {
    const std::string_view tag = word.posTag();
    if (word.numSyllables() > 1) {
        if (tag == "m" && word.numSyllables() == 2) return WordSlot::Numeral;
        if (tag.starts_with('n')) return WordSlot::Noun;
        return std::nullopt;
    }
    if (tag == "v") return WordSlot::Verb;
    if (tag == "p") return WordSlot::Preposition;
    if (tag == "r1") return WordSlot::Pronoun;
    if (tag == "c") return WordSlot::Conjunction;
    return tag == "u" ? particleSlot(word.wordText()) : std::nullopt;
}

// Files the words under the keys of one run of syllables.
class SpanFiller {
public:
    SpanFiller(const MainDict& dict, std::span<const Readings> span, std::span<const int> tones,
               std::size_t begin)
        : m_dict(dict), m_span(span), m_tones(tones), m_begin(begin) {}

    // The words of a key with a fuzzy twin's reading lose `penalty`.
    void addKey(std::string_view key, float penalty) {
        const KeyIndex& index = m_dict.keyIndex();
        if (!isCharacter()) return addEntries(index.find(key), true, penalty);
        const auto entriesByTone = index.findWithEachTone(key);
        for (std::size_t tone = 0; tone < entriesByTone.size(); ++tone) {
            addEntries(entriesByTone[tone], tone == 0, penalty);
        }
    }

    ComposePath finish() && {
        ComposeWord& best = m_path[WordSlot::Best];
        ComposeWord& noun = m_path[WordSlot::Noun];
        const ComposeWord& numeral = m_path[WordSlot::Numeral];
        const auto rivalsBest = [&](const ComposeWord& word) {
            // A word rivals the best if it is at least half as frequent: against 100, a frequency
            // of 50 is enough and 49 is not. The 64-bit type keeps the doubling from overflowing.
            return word.found() && 2 * std::uint64_t{word.frequency} >= best.frequency;
        };
        // Done before the exchanges below, so the noun is measured against the original best word.
        if (!rivalsBest(noun)) noun = {};
        if (m_span.size() == 2) {
            // For two syllables, a numeral that is common enough replaces a best word tagged v,
            // and a noun tagged nc that survived the check above replaces one tagged r.
            if (isTagged(best, "v") && rivalsBest(numeral)) best = numeral;
            if (isTagged(best, "r") && isTagged(noun, "nc")) best = noun;
        }
        return m_path;
    }

private:
    bool isCharacter() const { return m_span.size() == 1; }

    bool isTagged(const ComposeWord& word, std::string_view tag) const {
        return word.found() && m_dict.entryAt(word.entry).posTag() == tag;
    }

    void addEntries(std::span<const EntryIndex> entries, bool keyIsToneless, float penalty) {
        for (const EntryIndex index : entries) {
            const DictEntry& word = m_dict.entryAt(index);
            // Keys are joined without a separator, so xi and an make xian, which may also be the
            // key of a one-syllable word.
            if (std::cmp_not_equal(word.numSyllables(), m_span.size())) continue;
            // The end of such a word would be composed a second time.
            if (word.hasUnstoredSyllables()) continue;
            scoreComposeWord(index, word, penalty);
            if (keyIsToneless) noteStandIns(index, word);
        }
    }

    void scoreComposeWord(EntryIndex index, const DictEntry& word, float penalty) {
        const float score = (isCharacter() ? characterScore(word) : longWordScore(word)) - penalty;
        const std::optional<WordSlot> slot = classSlot(word);
        // A conjunction never becomes the best word. It is reachable only through its own slot,
        // where the composer checks the words on both sides of it.
        const bool isBest = slot != WordSlot::Conjunction && score > m_path[WordSlot::Best].score;
        const bool isBestOfClass = slot && score > m_path[*slot].score;
        // Hundreds of characters share a syllable, so only a winner is worth spelling out.
        if ((!isBest && !isBestOfClass) || !fits(word)) return;

        if (isBest) m_path[WordSlot::Best] = {index, score, word.frequency()};
        if (isBestOfClass) {
            const float bonus = slot == WordSlot::Preposition ? kPrepositionBonus : 0;
            m_path[*slot] = {index, score + bonus, word.frequency()};
        }
    }

    // Compares syllable by syllable, because equal keys can be divided differently: fang + an and
    // fan + gan are both fangan, and only the division that was typed may pass.
    bool fits(const DictEntry& word) const {
        if (word.hasMarkerLetter() || !carriesTypedTones(word, m_tones, m_begin)) return false;
        for (int i = 0; const Readings& readings : m_span) {
            const std::string_view code = word.syllableCode(i++);
            const std::string syllable = normalizeSyllableKey(code);
            const auto spellsIt = [&](std::string_view reading) {
                return tonelessEquals(reading, syllable);
            };
            if (hasSuffixLetter(code) || std::ranges::none_of(readings, spellsIt)) return false;
        }
        return true;
    }

    void noteStandIns(EntryIndex index, const DictEntry& word) {
        const std::string_view tag = word.posTag();
        const auto keepMostFrequent = [&](ComposeWord& kept, float score) {
            if (word.frequency() > kept.frequency && carriesTypedTones(word, m_tones, m_begin)) {
                kept = {index, score, word.frequency()};
            }
        };
        m_path.hasNcOrR2Word |= isTitleOrGivenName(tag);
        // A one-syllable complement must be a verb; a longer one must be an adjective, descriptive
        // or adverb.
        if (beginsWithOneOf(tag, isCharacter() ? "v" : "azd")) {
            keepMostFrequent(m_path.complement,
                             word.baseScore() + composeLengthBonus[m_span.size()]);
        }
        if (isCharacter() && beginsWithOneOf(tag, "ns")) {
            keepMostFrequent(m_path.countedNoun, word.baseScore() * kCharacterWeight);
        }
    }

    const MainDict& m_dict;
    std::span<const Readings> m_span;
    std::span<const int> m_tones;
    std::size_t m_begin;
    ComposePath m_path;
};

// The keys of a run that grows by one position at a time. Of all combinations of readings only the
// first kMaxSpanKeys count, and of those only the ones that begin some key of the index are made.
class SpanKeys {
public:
    struct Key {
        std::string text;
        std::size_t ordinal = 0;  // Among all combinations.
        bool twin = false;        // Some reading is the fuzzy twin of the syllable typed there.
    };

    // `twins` tells which of the readings are those of the fuzzy twin of the syllable typed there.
    void extend(const KeyIndex& index, const Readings& readings, const std::vector<bool>& twins) {
        // The old keys are taken out first, so a run that is already past the limit is left with
        // none, which ends the row.
        const std::vector<Key> shorter = std::exchange(m_keys, {});
        if (m_combinations > kMaxSpanKeys) return;
        m_combinations *= readings.size();
        for (const Key& key : shorter) {
            // Ordinals also count the combinations that were pruned, so pruning never lets a later
            // one in. With 20 readings at each of two positions, key 12 grows into ordinals 240 to
            // 259, of which those up to 255 are kept.
            std::size_t ordinal = key.ordinal * readings.size();
            for (std::size_t i = 0; i < readings.size(); ++i) {
                Key longer{key.text + readings[i], ordinal++, key.twin || twins[i]};
                // A text that begins no key of the index cannot grow into one either, so dropping
                // it here loses no word.
                if (longer.ordinal < kMaxSpanKeys && !index.keysWithPrefix(longer.text).empty()) {
                    m_keys.push_back(std::move(longer));
                }
            }
        }
    }

    std::span<const Key> keys() const { return m_keys; }

private:
    // The single empty key is the seed that the first `extend` lengthens.
    std::vector<Key> m_keys{Key{}};
    std::size_t m_combinations = 1;
};

// Per position, which of its readings are those of the fuzzy twin of the syllable typed there.
std::vector<std::vector<bool>> twinReadingsOf(std::span<const Readings> positions,
                                              std::span<const std::string_view> twinInitials) {
    std::vector<std::vector<bool>> twins;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::string_view initial = i < twinInitials.size() ? twinInitials[i] : "";
        std::vector<bool>& row = twins.emplace_back();
        // One flag per reading, in the same order, as `SpanKeys::extend` reads both by one index.
        for (const std::string& reading : positions[i]) {
            row.push_back(spellsTwinInitial(reading, initial));
        }
    }
    return twins;
}

std::vector<ComposePath> wordsBeginningAt(const MainDict& dict, std::span<const Readings> positions,
                                          std::span<const int> tones,
                                          std::span<const std::vector<bool>> twinReadings,
                                          float twinPenalty, std::size_t begin) {
    const std::size_t longest = std::min(SpanTable::kMaxSpan, positions.size() - begin);
    std::vector<ComposePath> row;
    SpanKeys spanKeys;
    for (std::size_t length = 1; length <= longest; ++length) {
        const auto span = positions.subspan(begin, length);
        spanKeys.extend(dict.keyIndex(), span.back(), twinReadings[begin + length - 1]);
        // Longer runs would have no keys either. Stopping here, rather than skipping a length,
        // keeps the element at index n the run of n + 1 syllables.
        if (spanKeys.keys().empty()) break;

        SpanFiller filler(dict, span, tones, begin);
        for (const SpanKeys::Key& key : spanKeys.keys()) {
            filler.addKey(key.text, key.twin ? twinPenalty : 0);
        }
        row.push_back(std::move(filler).finish());
    }
    return row;
}

}  // namespace

bool isModalParticle(std::string_view text) {
    return contains(composeParticles, text);
}

SpanTable::SpanTable(const MainDict& dict, std::span<const Readings> positions,
                     std::span<const int> tones, std::span<const std::string_view> twinInitials)
    : m_dict(dict) {
    const std::vector<std::vector<bool>> twinReadings = twinReadingsOf(positions, twinInitials);
    const float twinPenalty = fuzzyTwinPenalty(twinInitials);
    m_rows.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        m_rows.push_back(wordsBeginningAt(dict, positions, tones, twinReadings, twinPenalty, i));
    }
    // Needs all rows, as it looks at the next position. Going from left to right, it sees the best
    // word there before that one may itself be replaced by a surname.
    for (std::size_t i = 0; i < positions.size(); ++i) preferSurnameBeforeName(i);
}

// `end` must be greater than `begin`. Runs past the end of the input, or longer than their row,
// give the empty path.
const ComposePath& SpanTable::at(std::size_t begin, std::size_t end) const {
    if (begin >= m_rows.size() || end - begin > m_rows[begin].size()) return kNoWords;
    return m_rows[begin][end - begin - 1];
}

void SpanTable::preferSurnameBeforeName(std::size_t position) {
    const std::size_t next = position + 1;
    // The `Pronoun` slot is filled by characters tagged r1, the tag that marks surnames in the
    // link rules.
    const ComposeWord surname = at(position, next)[WordSlot::Pronoun];
    if (!surname.found()) return;

    const ComposeWord& character = at(next, next + 1)[WordSlot::Best];
    const bool nameFollows =
        (character.found() && isTitleOrGivenName(m_dict.entryAt(character.entry).posTag())) ||
        at(next, next + 2).hasNcOrR2Word;
    if (!nameFollows) return;

    // The row cannot be empty, since a surname was found in its first element.
    ComposeWord& best = m_rows[position].front()[WordSlot::Best];
    // The frequency is raised above that of the word replaced: 200 for the old best and 50 for the
    // surname give 230. The composer compares frequencies as well as scores, so a higher score
    // alone might not be enough.
    best = {surname.entry, surname.score + kSurnameBonus,
            std::max(best.frequency, surname.frequency) + kSurnameBonus};
}

}  // namespace zavu
