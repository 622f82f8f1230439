/*
 * Groups single keys into finished syllables, with tones and suffix letters held in parallel lists
 * of the shared TypedInput. Keys that form no syllable yet wait in curSyllable. Each key first
 * gets the chance to revoke the tone set just before it; otherwise it acts as a tone key or a
 * letter. Afterwards resplit() may move a key out of the last syllable, and complete() turns a
 * full group of pending keys into a syllable. resplit() has to come first, since it needs one
 * pending key and leaves two for complete().
 */
#include "engine/shuangpin/syllable_typist.h"

#include <utility>

#include "base/log.h"
#include "engine/key_rules.h"
#include "engine/shuangpin/suffix_letters.h"
#include "lexicon/shuangpin_decoder.h"
#include "lexicon/spelling.h"
#include "userdata/config.h"

namespace zavu {
namespace {

constexpr std::string_view kAbbreviationInitials = "bpmdtnlgkhjqxzcs";

bool isScheme(ShuangpinScheme scheme) {
    return g_config.shuangpin_scheme == scheme;
}

// After these initials the tone key is needed as a final.
bool isToneKeyPair(char first, char second) {
    // For n the key x is left out, so n followed by x can still become a toned abbreviation in
    // typeToneKeyAfter().
    if (first == 'n') return isOneOf(second, "vwy");
    if (first == 'y') return isOneOf(second, "vw");
    return isOneOf(first, "ljqxf") && isOneOf(second, "vwxy");
}

bool isTwoLetterFinal(char first, char second) {
    constexpr std::string_view kFinals[] = {"ai", "an", "ao", "ei", "en",
                                            "er", "ie", "in", "iu", "ou"};
    return contains(kFinals, std::string{first, second}) || isShuangpinSyllableCode(first, second);
}

// The vowel is a whole syllable, since the next key makes none with it.
bool standsAlone(char vowel, char next) {
    // With a pending and n typed, "an" is a final, so a does not stand alone and both keys stay
    // together.
    return isVowelKey(vowel) && !isTwoLetterFinal(vowel, next) && !isZeroInitialB(vowel, next) &&
           !isZeroInitialC(vowel, next);
}

std::string rewrittenForScheme(const std::string& keys) {
    if (isScheme(ShuangpinScheme::C)) return expandSchemeCPair(keys);
    return isScheme(ShuangpinScheme::B) ? expandSchemeBPair(keys) : keys;
}

}  // namespace

void SyllableTypist::type(char key) {
    // A key used by the rollback must not be typed a second time. The two steps below still run,
    // because the rollback may leave an unfinished pair in curSyllable for complete().
    if (!rollBackTone(key)) {
        if (toneFromKey(key) > 0) {
            typeToneKey(key);
        } else {
            typeLetter(key);
        }
    }
    resplit();
    complete();
}

void SyllableTypist::close() {
    // Forgetting the key here keeps a later key from revoking a tone of input that is already
    // closed.
    m_input.toneRollbackKey = 0;
    if (!m_input.curSyllable.empty()) addSyllable(m_input.curSyllable);
}

// Scheme C also types initials with the tone keys, and a syllable wins over a tone.
bool SyllableTypist::rollBackTone(char key) {
    // Both values are cleared on each call, so a tone can be revoked only by the key typed
    // directly after it.
    const char previous = std::exchange(m_input.toneRollbackKey, '\0');
    const int replacedTone = std::exchange(m_input.toneRollbackPrev, 0);
    if (!previous || !isScheme(ShuangpinScheme::C) || m_input.tones.empty()) return false;

    const std::string pair = {previous, key};
    // The pair is tested in expanded form but stored as typed, since complete() does the expansion
    // itself and needs the raw first key to release a suffix letter.
    if (hasTonedSyllable(m_index, expandSchemeCPair(pair))) {
        m_input.tones.back() = replacedTone;
        m_input.curSyllable = pair;
        debugLog("handlePinyinKey: C 音节优先回滚 %c → %c%c 起新音节", previous, previous, key);
        return true;
    }
    const std::string syllable(zhChShSyllableForKey(previous));
    const int tone = toneFromKey(key);
    if (tone == 0 || syllable.empty()) return false;
    // The old tone has to go back before addSyllable(), after which tones.back() belongs to the
    // new syllable. If the previous key had changed the tone from 0 to 2, it is 0 again and this
    // key's tone goes to the new syllable.
    m_input.tones.back() = replacedTone;
    addSyllable(syllable, tone);
    debugLog("handlePinyinKey: C 音节优先回滚 %c%c → %s+tone%d 起新音节", previous, key,
             syllable.c_str(), tone);
    return true;
}

void SyllableTypist::typeToneKey(char key) {
    const std::string pending = m_input.curSyllable;
    // A completed syllable is required because toneLastSyllable() writes to tones.back().
    if (pending.empty() && !m_input.syllables.empty() && !isSchemeCWithoutTones()) {
        toneLastSyllable(key);
    } else if (isRetroflex(pending)) {
        // A retroflex initial becomes a whole syllable by adding i, as zh gives zhi.
        const std::size_t position = addSyllable(pending + 'i', toneFromKey(key));
        debugLog("handlePinyinKey: %s+tone%d → syl[%zu]", pending.c_str(), toneFromKey(key),
                 position);
    } else if (pending.size() == 1) {
        typeToneKeyAfter(pending.front(), key);
    } else {
        typeLetter(key);
    }
}

void SyllableTypist::typeToneKeyAfter(char pending, char key) {
    const int tone = toneFromKey(key);
    // The order of the cases decides between competing meanings of one key. A suffix vowel, for
    // example, would become a syllable of its own if the vowel case came before the suffix case.
    if (const std::string syllable(zhChShSyllableForKey(pending)); !syllable.empty()) {
        const std::size_t position = addSyllable(syllable, tone);
        debugLog("handlePinyinKey: B toneAbbrev %c+tone%d → syl[%zu]=%s", pending, tone, position,
                 syllable.c_str());
    } else if (isToneKeyPair(pending, key)) {
        m_input.curSyllable += key;
        debugLog("handlePinyinKey: valid SP pair %c%c → final", pending, key);
    } else if (takesSuffixWithTone(pending)) {
        addSuffixWithTone(pending, tone);
    } else if (isVowelKey(pending)) {
        const std::size_t position = addSyllable({pending}, tone);
        debugLog("handlePinyinKey: zero-init %c+tone%d → syl[%zu]", pending, tone, position);
    } else if (isOneOf(pending, kAbbreviationInitials)) {
        const std::size_t position = addSyllable({pending}, tone);
        debugLog("handlePinyinKey: toneAbbrev %c+tone%d → syl[%zu]", pending, tone, position);
    } else {
        // An initial outside kAbbreviationInitials, such as w, takes no tone here. The key is kept
        // as its second letter and complete() judges the pair.
        m_input.curSyllable += key;
    }
}

void SyllableTypist::toneLastSyllable(char key) {
    pad();
    const int replacedTone = std::exchange(m_input.tones.back(), toneFromKey(key));
    // type() clears these fields before it reaches this point, so what is stored here survives
    // until the next key.
    if (isScheme(ShuangpinScheme::C)) {
        m_input.toneRollbackKey = key;
        m_input.toneRollbackPrev = replacedTone;
    }
    debugLog("handlePinyinKey: tone key=%c → syl[%zu]=%d", key, m_input.tones.size() - 1,
             m_input.tones.back());
}

bool SyllableTypist::takesSuffixWithTone(char pending) const {
    if (m_input.syllables.empty() || !isSuffixKeyEnabled(pending)) return false;
    // The letter r may follow a word of whatever length, but a vowel counts as a suffix only after
    // a single syllable.
    return pending == 'r' || (isVowelSuffix(pending) && m_input.syllables.size() == 1);
}

void SyllableTypist::addSuffixWithTone(char letter, int tone) {
    pad();
    // A tone already typed for the syllable wins. With tone 2 present and tone 4 typed after the
    // suffix, the syllable keeps 2 and posTone becomes 4.
    if (m_input.tones.back() == 0) m_input.tones.back() = tone;
    m_input.posTone = tone;
    m_input.suffixLetters.back() = letter;
    m_input.curSyllable.clear();
    debugLog("handlePinyinKey: POS+tone %c+tone%d → syl[%zu] suffix=%c posTone=%d", letter, tone,
             m_input.syllables.size() - 1, letter, tone);
}

void SyllableTypist::typeLetter(char key) {
    // A lone vowel that cannot join the new key is finished without a tone, which empties
    // curSyllable, so the key starts the next syllable.
    if (m_input.curSyllable.size() == 1 && standsAlone(m_input.curSyllable.front(), key)) {
        debugLog("handlePinyinKey: zero-split %c → syl, new=%c", m_input.curSyllable.front(), key);
        addSyllable(m_input.curSyllable);
    }
    m_input.curSyllable += key;
}

// Two keys that are no syllable were a lone initial and the first key of the next syllable.
void SyllableTypist::resplit() {
    if (m_input.curSyllable.size() != 1 || m_input.syllables.empty()) return;
    std::string& last = m_input.syllables.back();
    if (last.size() != 2 || !isOneOf(last.front(), kBareInitials)) return;
    const std::string next = {last.back(), m_input.curSyllable.front()};
    // The split happens only when the last pair is no syllable and the new pair is one. With "ab"
    // completed and c pending, "a" stays behind and "bc" becomes pending.
    if (hasTonedSyllable(m_index, last) || !hasTonedSyllable(m_index, next)) return;

    debugLog("handlePinyinKey: re-split '%s'+%c → '%c' + '%s'", last.c_str(), next.back(),
             last.front(), next.c_str());
    last.pop_back();
    m_input.curSyllable = next;
}

void SyllableTypist::complete() {
    // A copy is needed because addSyllable() clears curSyllable, while the first key is used again
    // below.
    const std::string keys = m_input.curSyllable;
    // A retroflex pair that is no syllable by itself waits for its final.
    if (keys.size() < 2 || (isRetroflex(keys) && !hasTonedSyllable(m_index, keys))) return;
    addSyllable(rewrittenForScheme(keys));
    // Schemes B and C rewrite the first key, which is the one that was taken for a suffix.
    releaseSuffixLetter(keys.front());
    releaseSuffixLetter(m_input.syllables.back().front());
}

// The key that was taken for a suffix letter has turned out to begin the last syllable.
void SyllableTypist::releaseSuffixLetter(char firstKey) {
    if (m_input.syllables.size() < 2) return;
    // The new syllable is already in the list, so the one before it, which holds the suffix
    // letter, is at size minus two.
    char& letter = m_input.suffixLetters[m_input.syllables.size() - 2];
    if (letter == firstKey || letter == suffixLetterOfKey(firstKey)) letter = 0;
}

// The keys are taken by value because callers pass curSyllable, which is cleared here. Pushing
// before pad() makes tones.back() the slot of the new syllable.
std::size_t SyllableTypist::addSyllable(std::string keys, int tone) {
    m_input.syllables.push_back(std::move(keys));
    pad();
    m_input.tones.back() = tone;
    m_input.curSyllable.clear();
    return m_input.syllables.size() - 1;
}

void SyllableTypist::pad() {
    // New slots are filled with 0, which stands for no tone and no suffix letter.
    m_input.tones.resize(m_input.syllables.size());
    m_input.suffixLetters.resize(m_input.syllables.size());
}

}  // namespace zavu
