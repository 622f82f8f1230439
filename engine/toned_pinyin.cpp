#include "engine/toned_pinyin.h"

#include <tuple>

#include "engine/shuangpin/readings.h"
#include "engine/word_fit.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

// The character's likeliest tone under the reading, or else under a syllable that begins with it.
int toneOfCharacter(const MainDict& dict, std::string_view character, const std::string& reading) {
    int tone = 0;
    std::tuple best(false, -1.0f);
    for (const IndexKey& key : dict.keyIndex().keysWithPrefix(reading)) {
        if (key.isInitials()) continue;
        for (const EntryIndex index : key.entries()) {
            const DictEntry& entry = dict.entryAt(index);
            if (entry.numSyllables() != 1 || entry.wordText() != character) continue;
            const std::tuple rank(tonelessEquals(key.text(), reading), entry.baseScore());
            if (storedTone(entry) == 0 || rank <= best) continue;
            best = rank;
            tone = storedTone(entry);
        }
    }
    return tone;
}

std::string tonedSyllable(const InputState& state, std::size_t position,
                          std::string_view character) {
    const std::string& keys = state.input.syllables[position];
    for (const std::string& reading : recitedReadings(keys, InitialTable::Full, FuzzyTwin::First)) {
        const int stored = toneOfCharacter(state.dicts.mainDict, character, reading);
        const int typed = toneAt(state.input.tones, position);
        if (stored > 0) return reading + std::to_string(typed > 0 ? typed : stored);
    }
    return {};
}

// The code with the tone that was typed for it, whatever tone it is stored with, and without one
// where none was typed: the pinyin shows what the user said, not what the word list guessed.
std::string withTypedTone(std::string_view code, int typed) {
    std::string syllable = toneless(code);
    if (typed == 0) return syllable;
    const std::string_view beforeR = std::string_view(syllable).substr(0, syllable.size() - 1);
    const bool erhua =
        syllable.ends_with('r') && !isDecomposedSyllable(syllable) && isDecomposedSyllable(beforeR);
    syllable.insert(erhua ? beforeR.size() : syllable.size(), 1, static_cast<char>('0' + typed));
    return syllable;
}

}  // namespace

bool isFiledUnderInitial(const DictEntry& entry) {
    if (entry.numSyllables() != 1) return false;
    const std::string_view code = entry.syllableCode(0);
    return code.size() == 1 && isOneOf(lowerAscii(code.front()), kBareInitials);
}

std::string spokenCode(const Dictionaries& dicts, const DictEntry& entry, int syllable) {
    if (isFiledUnderInitial(entry)) {
        std::string spelled = dicts.charReadings.spellOut(lowerAscii(entry.syllableCode(0).front()),
                                                          entry.wordText());
        if (!spelled.empty()) return spelled;
    }
    return stripSuffixLetter(entry.syllableCode(syllable));
}

std::string entryPinyinForLearn(const InputState& state, const DictEntry& entry,
                                std::size_t start) {
    const auto& tones = state.modes.isShuangpin() ? state.input.tones : state.parse.parsedTones;
    std::vector<std::string> syllables;
    for (int i = 0; i < entry.numSyllables(); ++i) {
        syllables.push_back(withTypedTone(spokenCode(state.dicts, entry, i),
                                          toneAt(tones, start + syllables.size())));
    }
    return join(syllables, " ");
}

std::string rebuildTonedPinyin(const InputState& state, std::string_view text) {
    const std::vector<std::string_view> characters = utf8Characters(text);
    if (characters.size() < state.input.syllables.size()) return {};
    std::string pinyin;
    for (std::size_t i = 0; i < state.input.syllables.size(); ++i) {
        const std::string syllable = tonedSyllable(state, i, characters[i]);
        if (syllable.empty()) return {};
        pinyin += syllable;
    }
    return state.input.trailingSuffix() == 'r' ? pinyin + 'r' : pinyin;
}

}  // namespace zavu
