/*
 * Turns candidates into the text shown for them, and can replace the candidate list with pinyin
 * for the typed syllables. Dictionary entries go through displaySyllables, which fills in missing
 * tones from the character readings; candidateDisplayText then sets tone marks, while
 * entryDisplayPinyin keeps digits. The replacement has one path for Quanpin, based on the parse,
 * and one for Shuangpin, which must first choose among the readings of each syllable. Both build
 * syllables with a tone digit and convert them to marks last.
 */
#include "engine/candidate_display.h"

#include <algorithm>
#include <tuple>

#include "engine/shuangpin/readings.h"
#include "engine/toned_pinyin.h"
#include "lexicon/shuangpin_decoder.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

constexpr std::string_view kVowels = "aeiouv";
constexpr float kPinyinScore = 1000;
constexpr int kTones = 4;

using Syllables = std::vector<std::string>;

std::string withTone(const std::string& syllable, int tone) {
    return tone > 0 ? syllable + std::to_string(tone) : syllable;
}

// A character's plain record stands for all of its tones, and a word without any tone comes from a
// list that has none: neither says that a syllable without a digit is neutral.
bool isToneless(const DictEntry& entry) {
    for (int i = 0; i < entry.numSyllables(); ++i) {
        if (firstTone(entry.syllableCode(i)) > 0) return false;
    }
    // A single character counts as toneless only if its record is unmarked; a longer word needs no
    // more than the lack of any tone.
    return entry.numSyllables() > 1 || entry.isUnmarked();
}

// A syllable left without a digit is neutral.
Syllables displaySyllables(const Dictionaries& dicts, const DictEntry& entry) {
    if (isFiledUnderInitial(entry)) return {spokenCode(dicts, entry, 0)};
    const std::vector<std::string_view> characters = utf8Characters(entry.wordText());
    const bool lookUp = isToneless(entry);
    Syllables syllables;
    for (int i = 0; i < entry.numSyllables(); ++i) {
        const std::string code = spokenCode(dicts, entry, i);
        // A tone is looked up only if the whole entry has none, this code has none, and there is a
        // character at this position. syllables.size() equals i here, so the last test also guards
        // characters[i]. If the lookup gives 0, no digit is added.
        const bool known = !lookUp || firstTone(code) > 0 || syllables.size() >= characters.size();
        syllables.push_back(
            withTone(code, known ? 0 : dicts.charReadings.find(code, characters[i]).tone));
    }
    return syllables;
}

// The spaces keep a syllable without a tone from running into the next one, which would then be
// neither respelled nor marked on the right vowel.
std::string toneMarked(const Syllables& syllables) {
    return toToneMarkedPinyin(join(syllables, " "));
}

MatchResult pinyinCandidate(std::string text, float score = kPinyinScore) {
    return userCreatedCandidate(std::move(text), {}, 1, score);
}

MatchResult joinedPinyinCandidate(const Syllables& syllables) {
    return pinyinCandidate(withoutChars(toneMarked(syllables), " "));
}

void showQuanpinAsPinyin(InputState& state) {
    Syllables syllables = state.parse.parsedSyllables;
    const std::string keys = lowerAscii(state.input.m_pinyinBuf);
    // A lone vowel key that the parse did not make a syllable is shown as one.
    if (syllables.empty() && keys.size() == 1 && isOneOf(keys.front(), kVowels)) syllables = {keys};
    if (syllables.empty()) return;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        syllables[i] =
            withTone(toDecomposedSpelling(syllables[i]), toneAt(state.parse.parsedTones, i));
    }

    MatchList& cands = state.list.cands;
    // Cleared only once there is something to show; the returns above leave the candidates as they
    // were.
    cands.clear();
    // With a typed tone the whole input becomes one candidate. Without one, the first syllable is
    // offered in its four tones.
    if (anyTone(state.parse.parsedTones)) {
        cands.push_back(joinedPinyinCandidate(syllables));
        return;
    }
    for (int tone = 1; tone <= kTones; ++tone) {
        // The falling scores keep the tones in order: for ma, the four tones from first to fourth
        // get 999, 998, 997 and 996.
        cands.push_back(pinyinCandidate(toToneMarkedPinyin(withTone(syllables.front(), tone)),
                                        kPinyinScore - static_cast<float>(tone)));
    }
}

// The reading that the dictionary knows, with the initial as typed and the most entries.
std::string likeliestReading(const KeyIndex& index, const TypedInput& input, std::size_t position) {
    const std::string_view typedInitial = firstShuangpinToken(input.syllables[position]);
    const auto rank = [&](std::string_view reading) {
        const std::size_t entries = index.find(reading).size();
        // The initial is what stands before the first vowel, so zhang gives zh and does not pass
        // for z.
        const std::string_view initial = reading.substr(0, reading.find_first_of(kVowels));
        // A tuple compares its first part first: a reading with entries and the typed initial
        // beats any other, however many entries that has. The count decides among equals.
        return std::tuple(entries > 0 && initial == typedInitial, entries);
    };
    const Readings readings = tonedReadings(input, position);
    // At least one reading is needed, as the result is dereferenced at once. It is returned as a
    // copy, since the list of readings ends with this function.
    return *std::ranges::max_element(readings, {}, rank);
}

void showShuangpinAsPinyin(InputState& state) {
    const MainDict& dict = state.dicts.mainDict;
    const TypedInput& input = state.input;
    MatchList& cands = state.list.cands;
    Syllables syllables;
    const auto committed = static_cast<std::size_t>(state.creation.createdSyllables);
    // Syllables already committed are skipped, so the pinyin covers just the open part of the
    // input.
    for (std::size_t i = committed; i < input.syllables.size(); ++i) {
        syllables.push_back(
            withTone(likeliestReading(dict.keyIndex(), input, i), toneAt(input.tones, i)));
    }
    if (!syllables.empty()) {
        cands = {joinedPinyinCandidate(syllables)};
        return;
    }
    // With no completed syllable left, the first candidate from the dictionary lends its pinyin.
    // If there is none, the list becomes empty.
    const auto word = std::ranges::find_if(cands, [](const MatchResult& result) {
        return result.hasEntry() && !result.isUserCreated;
    });
    // word points into cands, so the new list has to be built in full before it is assigned.
    cands = word == cands.end() ? MatchList{}
                                : MatchList{pinyinCandidate(
                                      toToneMarkedPinyin(dict.entryAt(word->entry).joinedCodes()))};
}

}  // namespace

std::string candidateDisplayText(const InputState& state, int index) {
    const CandidateList& list = state.list;
    // An index outside the list gives an empty text, so callers may ask for a row that does not
    // exist.
    if (index < 0 || index >= std::ssize(list.cands)) return {};
    const MainDict& dict = state.dicts.mainDict;
    const MatchResult& candidate = list.cands[static_cast<std::size_t>(index)];
    // The order of these tests matters: entryAt at the end needs a candidate with an entry, so
    // composed, user-created and special candidates must have returned before it.
    if (candidate.composed) return candidateText(dict, candidate);
    if (candidate.isUserCreated) return candidate.own().userWord;
    if (!candidate.hasEntry()) {
        const std::size_t special = candidate.specialIndex();
        return special < list.specialTexts.size() ? list.specialTexts[special] : "";
    }
    const DictEntry& entry = dict.entryAt(candidate.entry);
    return state.modes.isPinyinDisplayMode() ? toneMarked(displaySyllables(state.dicts, entry))
                                             : std::string(entry.wordText());
}

std::string entryDisplayPinyin(const Dictionaries& dicts, const DictEntry& entry) {
    Syllables syllables = displaySyllables(dicts, entry);
    for (std::string& syllable : syllables) {
        // The digits are joined without spaces, so a syllable without one would run into the next.
        // Here the neutral tone is therefore written out, where the tone-marked form leaves it
        // unmarked.
        if (!std::ranges::any_of(syllable, endsSyllable)) syllable += kNeutralToneDigit;
    }
    return join(syllables);
}

void replaceWithPinyinCandidates(InputState& state) {
    if (state.modes.isShuangpin()) {
        showShuangpinAsPinyin(state);
    } else {
        showQuanpinAsPinyin(state);
    }
    // The overflow belongs to the list that was replaced, and its words must not follow the
    // pinyin.
    state.list.overflowCands.clear();
    state.list.defaultSelection = -1;
}

}  // namespace zavu
