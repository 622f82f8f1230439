#include "engine/chosen_words.h"

namespace zavu {
namespace {

std::vector<ComposeSegment> partsOf(const MatchResult& candidate) {
    const OwnWords& own = candidate.own();
    if (candidate.isUserCreated) {
        const int characters = static_cast<int>(utf8Length(own.userWord));
        return {{kNoEntry, characters, own.userWord, own.userPinyin}};
    }
    if (!candidate.composed) return {{candidate.entry}};
    if (!own.segments.empty()) return own.segments;
    return {{candidate.entry, own.ownLeftSyllables, own.ownLeftText, own.ownLeftPinyin},
            {candidate.rightEntry, own.ownRightSyllables, own.ownRightText, own.ownRightPinyin}};
}

}  // namespace

std::vector<ComposeSegment> wordsOfCandidate(const MainDict& dict, const MatchResult& candidate) {
    std::vector<ComposeSegment> words = partsOf(candidate);
    for (ComposeSegment& word : words) {
        if (word.entry < 0) continue;
        const DictEntry& entry = dict.entryAt(word.entry);
        word.syllables = entry.numSyllables();
        word.text = entry.wordText();
        word.pinyin = entry.joinedCodes();
    }
    std::erase_if(words, [](const ComposeSegment& word) { return word.text.empty(); });
    return words;
}

std::string chosenText(const MainDict& dict, const MatchResult& candidate) {
    std::string text;
    for (const ComposeSegment& word : wordsOfCandidate(dict, candidate)) text += word.text;
    return text;
}

void learnWord(Dictionaries& dicts, const ComposeSegment& word) {
    if (word.entry < 0) {
        dicts.userCreated.learn(word.pinyin, word.text, kUserWordBaseFrequency);
    } else {
        dicts.userDict.learn(word.pinyin, word.text,
                             dicts.mainDict.entryAt(word.entry).frequency());
    }
}

}  // namespace zavu
