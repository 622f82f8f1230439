/*
 * Fills the bottom list for Shuangpin input by one of two readings of the same keys.
 * AbbreviationSearch takes each key for the initial of a syllable; LongWordSearch takes the keys
 * as completed syllables with a pending rest and looks for words that go on beyond them.
 * addShuangpinRows tries the first unless its list is off or tones were typed, and turns to the
 * second if there are still no rows. Both classes prepare their search terms in the constructor,
 * keep a reference to the input, and add dictionary words before the user's own. The scheme in
 * g_config decides which keys are letters and whether tones are compared.
 */
#include "engine/bottom/shuangpin_rows.h"

#include "base/log.h"
#include "engine/key_rules.h"
#include "engine/shuangpin/readings.h"
#include "engine/word_fit.h"
#include "lexicon/shuangpin_decoder.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

// Bounds the spellings that userPrefixes builds from z, c and s and their retroflex twins.
constexpr std::size_t kMaxUserPrefixes = 64;
// From this many keys on, an abbreviation also stands for the beginning of longer words.
constexpr std::size_t kOpenEndedAbbreviation = 4;

bool isScheme(ShuangpinScheme scheme) {
    return g_config.shuangpin_scheme == scheme;
}

// Whatever is not a letter from a to z after lowercasing is dropped, tone digits and punctuation
// included.
std::string typedLetters(std::string_view keys) {
    std::string letters = lowerAscii(keys);
    std::erase_if(letters, std::not_fn(isAsciiLower));
    return letters;
}

// Only scheme C has initials on the tone keys.
std::string letterKeys(const TypedInput& input) {
    return isScheme(ShuangpinScheme::C) ? typedLetters(input.m_pinyinBuf)
                                        : withoutToneKeys(input.m_pinyinBuf);
}

bool endsInTone(const TypedInput& input) {
    // Both tests are needed: the last key can lie on a tone key without any tone having been
    // recorded. The buffer must not be empty, which the callers make sure of by checking the keys
    // or the syllables first.
    return toneFromKey(input.m_pinyinBuf.back()) != 0 && anyTone(input.tones);
}

// As prefixesInIndex, against the words of the user's, which may differ from a prefix in one h. A
// prefix dropped here grows into none that they begin with: each h-variant of a longer prefix
// begins with the shorter one or with an h-variant of it.
std::vector<std::string> prefixesOfUserWords(const user_dict& userCreated,
                                             std::span<const Readings> positions) {
    const auto beginsWord = [&](const std::string& prefix) {
        return !userCreated.lookupPrefix(prefix, 1).empty();
    };
    // The empty string is the seed that the first position extends; with no positions it is also
    // the result.
    std::vector<std::string> prefixes{""};
    for (const Readings& readings : positions) {
        // No limit is passed because the pruning below holds the growth down. Two readings at each
        // of three positions could make eight prefixes, but those that begin no user word are gone
        // before the next position multiplies them.
        prefixes = extendKeys(prefixes, readings, SIZE_MAX);
        std::erase_if(prefixes, [&](const std::string& prefix) {
            return !holdsUpToOneH(prefix, beginsWord);
        });
    }
    return prefixes;
}

// The words that go on beyond the completed syllables and the pending keys.
class LongWordSearch {
public:
    // The input is kept by reference and must outlive the search. The pending readings are decoded
    // first and then replaced in the cases where a key stands for an initial.
    explicit LongWordSearch(const TypedInput& input)
        : m_input(input), m_typedCount(static_cast<int>(pendingCount(input))) {
        for (std::size_t i = 0; i < input.syllables.size(); ++i) {
            m_completed.push_back(tonedReadings(input, i));
        }
        m_pendingReadings = decodedReadings(input.curSyllable);
        m_pendingLetters = withoutToneKeys(input.curSyllable);
        if (!isSchemeCWithoutTones()) {
            // As in the candidates, the scheme's key for zh, ch or sh begins the next syllable.
            if (const std::string_view initial = pendingRetroflex(input); !initial.empty()) {
                // Letters and readings are replaced together: the letters extend the prefix that
                // is looked up, and the readings test the words found, so the two must agree.
                m_pendingLetters = initial;
                m_pendingReadings = {m_pendingLetters};
            }
            return;
        }
        // Here the letters come from the keys one by one, through initialStringOfKey. A single key
        // also replaces the decoded readings; with more keys those stay.
        m_pendingLetters.clear();
        for (const char key : input.curSyllable) m_pendingLetters += initialStringOfKey(key, true);
        if (input.curSyllable.size() == 1) m_pendingReadings = {m_pendingLetters};
    }

    void addRows(const Dictionaries& dicts, PanelRows& rows) const {
        // With neither a completed syllable nor pending letters there is nothing to narrow the
        // search.
        if (m_completed.empty() && m_pendingLetters.empty()) return;
        FrequentWords words(dicts.mainDict);
        const std::vector<std::string> prefixes =
            prefixesInIndex(dicts.mainDict.keyIndex(), m_completed);
        for (const std::string& prefix : prefixes) {
            // The shape gives just the length, so fits has to check the readings, the tones and
            // the pending keys.
            words.collectSpelled(prefix + m_pendingLetters,
                                 WordShape(static_cast<std::size_t>(m_typedCount)),
                                 [this](const DictEntry& entry) { return fits(entry); });
        }
        // Dictionary words go first here, the reverse of the order in Quanpin, and the user's
        // words get the room that is left.
        words.addTo(rows);
        addUserWords(dicts.userCreated, rows);
        debugLog("searchSPLong: syllables=%zu off=%d prefixes=%zu rows=%zu", m_completed.size(),
                 g_config.shuangpin_long_words == 0, prefixes.size(), rows.texts.size());
    }

private:
    bool fits(const DictEntry& entry) const {
        const int pendingAt = static_cast<int>(m_completed.size());
        // The position of the pending keys may lie past the end of the entry, so it is compared
        // with numSyllables before the syllable is read. An entry that has no syllable there, or
        // an input without pending readings, passes on the other tests.
        return entry.isLongerThan(m_typedCount) && beginsWithReadings(entry, m_completed) &&
               carriesTypedTones(entry, m_input.tones) &&
               (m_pendingReadings.empty() || pendingAt >= entry.numSyllables() ||
                fitsPendingKeys(toneless(entry.syllableCode(pendingAt))));
    }

    bool fitsPendingKeys(const std::string& letters) const {
        const std::string& keys = m_input.curSyllable;
        // A lone vowel key that stands for itself must match a reading as a whole, while other
        // keys need only match the beginning of the syllable. If a is the reading, the syllable a
        // fits and an does not.
        if (keys.size() == 1 && isOneOf(keys[0], "aeiou") && m_pendingLetters == keys) {
            return contains(m_pendingReadings, letters);
        }
        if (isSchemeCWithoutTones() && keys.size() == 1 && !agreesOnFAndX(letters, keys[0])) {
            return false;
        }
        return std::ranges::any_of(m_pendingReadings, [&](const std::string& start) {
            return letters.starts_with(start);
        });
    }

    void addUserWords(const user_dict& userCreated, PanelRows& rows) const {
        if (userCreated.empty() || rows.full()) return;
        user_dict::Matches found;
        for (std::string& prefix : prefixesOfUserWords(userCreated, m_completed)) {
            prefix += m_pendingLetters;
            // The prefix is looked up along with its variants that differ in one h, the same
            // tolerance by which prefixesOfUserWords kept it.
            std::vector<std::string> spellings = oneHVariants(prefix);
            spellings.push_back(prefix);
            for (const std::string& spelling : spellings) {
                std::ranges::copy(userCreated.lookupPrefix(spelling, kMaxUserWordsSearched),
                                  std::back_inserter(found));
            }
        }
        // Each lookup brings its own run of words, so they are sorted together; otherwise the
        // order of the spellings would decide which words get the remaining rows.
        std::ranges::sort(found, UserDictIndex::moreFrequent);
        for (const UserDictEntry* word : found) {
            // Counts the syllables by the characters that end one: ni3hao3 has two and passes when
            // the typed count is 1. The lookup itself does not check the length.
            if (std::ranges::count_if(word->pinyin, endsSyllable) > m_typedCount) {
                rows.add(word->word, word->pinyin);
            }
        }
    }

    const TypedInput& m_input;
    int m_typedCount;
    std::vector<Readings> m_completed;
    Readings m_pendingReadings;
    std::string m_pendingLetters;
};

// The words whose initials are the typed keys, each key standing for one syllable.
class AbbreviationSearch {
public:
    explicit AbbreviationSearch(const TypedInput& input)
        : m_input(input), m_keys(letterKeys(input)), m_initials(m_keys) {
        // m_keys keeps the keys as typed, because agreesOnFAndX needs them later, and just the
        // copy is turned into initials.
        if (isScheme(ShuangpinScheme::C)) {
            for (char& key : m_initials) key = initialOfKey(key, false);
        }
        m_searchKey = readsSyllables() ? initialsOfSyllables() : m_initials;
    }

    // Under scheme C two keys of which the second was taken for a tone are one syllable.
    bool applies() const {
        // A single key is not taken for an abbreviation.
        return m_keys.size() >= 2 &&
               !(isScheme(ShuangpinScheme::C) && m_keys.size() == 2 && endsInTone(m_input));
    }

    void addRows(const Dictionaries& dicts, PanelRows& rows) const {
        const std::vector<std::string> allowed = allowedInitials();
        FrequentWords words(dicts.mainDict);
        words.collect(dicts.mainDict.keyIndex().keysWithInitials(m_searchKey),
                      [&](const DictEntry& entry) { return fits(entry, allowed); });
        words.addTo(rows);

        const std::vector<std::string> prefixes = userPrefixes();
        for (const UserDictEntry* word : dicts.userCreated.mostFrequent(kMaxUserWordsSearched)) {
            if (rows.full()) return;
            if (fits(*word, prefixes)) rows.add(word->word, word->pinyin);
        }
    }

private:
    // Scheme A takes a short input for the syllables that it was cut into.
    bool readsSyllables() const {
        return !isScheme(ShuangpinScheme::B) && !isScheme(ShuangpinScheme::C) &&
               m_keys.size() < kOpenEndedAbbreviation;
    }

    std::string initialsOfSyllables() const {
        // With fewer than two completed syllables the keys themselves serve as initials. Otherwise
        // each syllable gives the first letter of its first reading, followed by the pending keys:
        // two syllables and a pending n make three letters. Every completed syllable must
        // therefore decode to at least one reading.
        if (m_input.syllables.size() < 2) return m_keys;
        std::string initials;
        for (const std::string& keys : m_input.syllables) initials += decodeShuangpin(keys)[0][0];
        return initials + withoutToneKeys(m_input.curSyllable);
    }

    // Per key, the letters with which the syllable at its position may begin.
    std::vector<std::string> allowedInitials() const {
        std::vector<std::string> allowed;
        for (std::size_t i = 0; i < m_initials.size(); ++i) {
            // Where keys are read one by one, or past the completed syllables, just the one
            // initial is allowed. A completed syllable allows its typed letters and the first
            // letter of every reading.
            if (!readsSyllables() || i >= m_input.syllables.size()) {
                allowed.push_back({m_initials[i]});
                continue;
            }
            allowed.push_back(typedLetters(m_input.syllables[i]));
            for (const std::string& reading : decodeShuangpin(m_input.syllables[i])) {
                allowed.back() += reading.front();
            }
        }
        return allowed;
    }

    bool fitsLength(std::size_t syllables) const {
        // Three keys want words of exactly three syllables; four keys take words of four or more.
        return m_keys.size() < kOpenEndedAbbreviation ? syllables == m_keys.size()
                                                      : syllables >= m_keys.size();
    }

    bool fits(const DictEntry& entry, std::span<const std::string> allowed) const {
        // Must come first: it ensures a syllable for every key, and the loop reads one per key.
        if (!fitsLength(static_cast<std::size_t>(entry.numSyllables()))) return false;
        for (std::size_t i = 0; i < allowed.size(); ++i) {
            const std::string letters = toneless(entry.syllableCode(static_cast<int>(i)));
            if (!isOneOf(letters[0], allowed[i])) return false;
            if (isScheme(ShuangpinScheme::C) && !agreesOnFAndX(letters, m_keys[i])) return false;
        }
        return isScheme(ShuangpinScheme::C) || carriesTypedTones(entry, m_input.tones);
    }

    std::vector<std::string> userPrefixes() const {
        std::vector<std::string> prefixes = {m_searchKey};
        if (m_searchKey != m_initials) prefixes.push_back(m_initials);
        // Scheme C gets no retroflex twins, just as its tones are not compared in either form of
        // fits.
        if (isScheme(ShuangpinScheme::C)) return prefixes;

        const std::string initials = initialsOfSyllables();
        // A position can at most double the list. The limit is checked between positions, so a
        // round that starts below it runs to its end.
        for (std::size_t at = 0; at < initials.size() && prefixes.size() < kMaxUserPrefixes; ++at) {
            if (!isOneOf(initials[at], "zcs")) continue;
            // The count is taken before the loop so that the twins added in this round are not
            // extended again at the same position.
            for (std::size_t i = 0, count = prefixes.size(); i < count; ++i) {
                const std::string& prefix = prefixes[i];
                const std::string twin = at < prefix.size() ? retroflexTwin(prefix.substr(at)) : "";
                // push_back may move the strings, so the reference prefix must not be used after
                // it.
                if (!twin.empty()) prefixes.push_back(prefix.substr(0, at) + twin);
            }
        }
        return prefixes;
    }

    bool fits(const UserDictEntry& word, std::span<const std::string> prefixes) const {
        const std::string initials = initialsOfPinyin(word.pinyin);
        // The number of initials stands for the number of syllables.
        return fitsLength(initials.size()) &&
               std::ranges::any_of(prefixes,
                                   [&](auto& prefix) { return initials.starts_with(prefix); }) &&
               (isScheme(ShuangpinScheme::C) || pinyinAgreesWithTones(word.pinyin, m_input.tones));
    }

    // Members are initialized in the order declared here, and m_initials is copied from m_keys, so
    // m_keys must stay before it.
    const TypedInput& m_input;
    std::string m_keys;
    std::string m_initials;  // The keys in decomposed spelling.
    std::string m_searchKey;
};

// Whoever types tones is spelling syllables, not initials.
bool typesTones(const TypedInput& input) {
    // Pending keys mean that the last syllable is unfinished, and the input may still be an
    // abbreviation.
    if (isScheme(ShuangpinScheme::C) || !input.curSyllable.empty()) return false;
    // With two or more syllables one tone key anywhere is enough. A single syllable must end in a
    // recorded tone.
    if (input.syllables.size() >= 2) return std::ranges::any_of(input.m_pinyinBuf, toneFromKey);
    return !input.syllables.empty() && endsInTone(input);
}

}  // namespace

void addShuangpinRows(const InputState& state, PanelRows& rows) {
    if (letterKeys(state.input).empty()) return;
    if (vpanelVisible(g_config.long_words) && !typesTones(state.input)) {
        const AbbreviationSearch search(state.input);
        // Ends the whole search, not just this half: while abbreviations are on, a single key
        // without a tone gets no long words either.
        if (!search.applies()) return;
        search.addRows(state.dicts, rows);
    }
    if (rows.empty()) LongWordSearch(state.input).addRows(state.dicts, rows);
}

}  // namespace zavu
