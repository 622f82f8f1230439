/*
 * Looks up the prepared keys and accepts words whose syllables fit the readings allowed at each
 * position. A vowel suffix is first tried as a further syllable, and those words go to
 * dualResults. The ordinary search follows and fills results, first with the keys themselves and
 * then with their fuzzy twins. Both searches share one set of flags per entry, so a word taken as
 * dual is not listed again. Unless the last syllable is incomplete, exact words finally displace
 * the others.
 */
#include <algorithm>
#include <utility>

#include "engine/key_rules.h"
#include "engine/result_filters.h"
#include "engine/shuangpin/readings.h"
#include "engine/shuangpin/stages.h"
#include "engine/shuangpin/suffix_letters.h"
#include "engine/word_fit.h"
#include "lexicon/shuangpin_decoder.h"

namespace zavu::shuangpin {
namespace {

constexpr std::size_t kMaxPendingLength = 2;

using Keys = std::vector<std::string>;

Readings basesOfSyllable(const Pipeline& run, std::size_t position) {
    const TypedInput& input = run.state.input;
    Readings bases;
    for (const std::string& reading : searchReadings(run.keyIndex(), input, position)) {
        for (std::string& base : withFuzzyTwin(reading)) {
            if (!contains(bases, base)) bases.push_back(std::move(base));
        }
    }
    if (const char suffix = middleSuffix(input, position)) {
        appendReadings(bases, withLetter(bases, suffix));
    }
    // Erhua bases are added after the suffix step and so get no form with the letter.
    appendReadings(bases, erhuaBases(input.syllables[position]));
    return bases;
}

// The spellings accepted at each position. A suffix letter has one of its own, as it may be a
// syllable.
std::vector<Readings> dualBases(const Pipeline& run) {
    const TypedInput& input = run.state.input;
    const std::size_t count = input.syllables.size();
    // The extra position is for the suffix letter read as a syllable. The size of this list also
    // limits the word length in addWords().
    std::vector<Readings> bases(pendingCount(input) + (input.trailingSuffix() ? 1 : 0));
    for (std::size_t i = 0; i < count; ++i) bases[i] = basesOfSyllable(run, i);
    if (!input.curSyllable.empty()) bases[count] = decodedReadings(input.curSyllable);
    if (const std::string_view initial = pendingRetroflex(input); !initial.empty()) {
        // The initial is added beside the decoded readings, so either may match the pending
        // position.
        bases[count].emplace_back(initial);
    }
    for (std::size_t i = 0; i < input.suffixLetters.size() && i + 1 < bases.size(); ++i) {
        const char letter = input.suffixLetters[i];
        // A suffix letter behind a toned syllable may also be the next syllable, so it is accepted
        // at the following position.
        if (letter && toneAt(input.tones, i) > 0) bases[i + 1].push_back({letter});
    }
    if (run.lastSylSuffix) {
        // A suffix belongs to the last completed syllable, so at least one must exist when
        // lastSylSuffix is set.
        appendReadings(bases[count - 1], withLetter(bases[count - 1], run.lastSylSuffix));
    }
    return bases;
}

class VariantSearch {
public:
    explicit VariantSearch(Pipeline& run)
        : m_run(run),
          m_input(run.state.input),
          m_bases(dualBases(run)),
          m_prefixMode(!m_input.curSyllable.empty() && !run.lastSylSuffix),
          m_pendingIsSyllable(!pendingVowel(m_input).empty()),
          m_seen(run.dict().entries().size()) {}

    void search(Keys keys) {
        // This runs before addWords() so that a dual word is claimed first. A suffix that came
        // from a substitute key is not read as a syllable.
        if (isVowelSuffix(m_run.lastSylSuffix) && !m_run.suffixFromJkf) searchDual(keys);
        if (m_run.lastSylSuffix == 'r' && !m_input.erhuaOmitted && m_input.curSyllable.empty()) {
            appendReadings(keys, withLetter(keys, 'r'));
        }
        for (const std::string& key : keys) addWords(key, m_prefixMode);
        for (const std::string& key : keys) {
            const std::string twin = fuzzyInitialVariant(key);
            // Twins already among the keys were searched above. The rest are looked up as whole
            // keys, even in prefix mode.
            if (!twin.empty() && !contains(keys, twin)) addWords(twin, false);
        }
        if (!m_prefixMode) preferExactWords();
    }

private:
    bool isNew(const MatchResult& result) {
        // With vector<bool>, auto yields a proxy for the stored bit, so the assignment below
        // changes m_seen. A plain bool would lose it.
        auto seen = m_seen[static_cast<std::size_t>(result.entry)];
        if (seen) return false;
        seen = true;
        return true;
    }

    Keys dualKeys(const Keys& keys) const {
        const char vowel = m_run.lastSylSuffix;
        const std::string& pending = m_input.curSyllable;
        Keys stems = keys;
        for (std::string& stem : stems) {
            // Removes the pending keys again where they were attached: "nia" with a pending
            // becomes "ni". With nothing pending the stem keeps its length.
            if (stem.ends_with(pending)) stem.resize(stem.size() - pending.size());
        }
        Keys dual = withLetter(stems, vowel);
        if (!pending.empty() && pending.front() != vowel) {
            // The vowel and the pending keys may together be one Shuangpin syllable, as e followed
            // by n, so the stems are also extended with its first decoding.
            const std::string syllable = decodeShuangpin(vowel + pending).front();
            appendReadings(dual, extendKeys(stems, {&syllable, 1}, SIZE_MAX));
        }
        return dual;
    }

    bool isDualWord(const DictEntry& entry) const {
        const std::size_t count = m_input.syllables.size();
        // Two typed syllables and the vowel call for words of three syllables. The first two must
        // fit the readings, while the third is checked only for its tone, and only if one was
        // typed.
        return std::cmp_equal(entry.numSyllables(), count + 1) &&
               beginsWithReadings(entry, std::span(m_bases).first(count)) &&
               (m_input.posTone == 0 || lastTone(entry.lastSyllableCode()) == m_input.posTone);
    }

    // Reads the vowel after the last syllable as one more syllable instead of a suffix letter.
    void searchDual(const Keys& keys) {
        for (const std::string& key : dualKeys(keys)) {
            for (const MatchResult& result : m_run.search(key)) {
                // isNew() comes second so that a rejected word is not marked and addWords() can
                // still list it.
                if (isDualWord(m_run.entryOf(result)) && isNew(result)) {
                    m_run.dualResults.push_back(result);
                }
            }
        }
    }

    // Expanding initials makes up to 256 lookups of one, in vain unless the completed syllables
    // begin some word.
    bool expandsInitials(std::string_view key) const {
        if (m_input.curSyllable.empty() || m_run.lastSylSuffix == 'r') return false;
        // Cuts the pending part by length, so "nihaozh" is tested as "nihao". The minimum keeps
        // short keys from being cut past their start.
        key.remove_suffix(std::min(key.size(), kMaxPendingLength));
        return !m_run.keyIndex().keysWithPrefix(key).empty();
    }

    void addWords(std::string_view key, bool prefix) {
        const SearchOptions options = {.prefix = prefix,
                                       .expandInitials = expandsInitials(key),
                                       .maxSyllables = static_cast<int>(m_bases.size())};
        for (MatchResult& result : m_run.search(key, options)) {
            // Here isNew() may come first: whether a word fits does not depend on the key that
            // found it, so one check per word is enough.
            if (isNew(result) && spellsInput(m_run.entryOf(result))) {
                m_run.results.push_back(std::move(result));
            }
        }
    }

    bool spellsInput(const DictEntry& entry) const {
        const char suffix = m_run.lastSylSuffix;
        // Only input without a suffix, with r or with a vowel suffix is compared; other suffixes
        // and an omitted r accept the word as found.
        if (m_input.erhuaOmitted || (suffix && suffix != 'r' && !isVowelSuffix(suffix)))
            return true;
        const bool dropMarker = entry.hasMarkerLetter();
        return allSyllables(entry, 0, [&](std::string_view code, std::size_t position) {
            const std::string spelling = stripToneAndSuffix(code, dropMarker);
            const bool incomplete =
                m_prefixMode && position == m_input.syllables.size() && !m_pendingIsSyllable;
            return std::ranges::any_of(m_bases[position], [&](const std::string& base) {
                // At the pending position a beginning is enough, so h accepts "hao". Completed
                // syllables must match in full.
                return incomplete ? spelling.starts_with(base) : spelling == base;
            });
        });
    }

    void preferExactWords() {
        // Without an exact word the inexact ones stay, so this step never empties the list.
        if (std::ranges::none_of(m_run.results, &MatchResult::exact)) return;
        std::erase_if(m_run.results, [](const MatchResult& result) { return !result.exact; });
    }

    Pipeline& m_run;
    const TypedInput& m_input;
    // One list of accepted spellings per syllable position.
    std::vector<Readings> m_bases;
    bool m_prefixMode;  // The last syllable is incomplete.
    // If set, the pending keys must match a syllable in full, even in prefix mode.
    bool m_pendingIsSyllable;
    std::vector<bool> m_seen;
};

}  // namespace

void searchVariants(Pipeline& run, std::vector<std::string> keys) {
    // Without keys the constructor's work on readings and flags is skipped as well.
    if (!keys.empty()) VariantSearch(run).search(std::move(keys));
}

}  // namespace zavu::shuangpin
