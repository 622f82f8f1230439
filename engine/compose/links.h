#pragma once

#include <string_view>

#include "lexicon/dict_entry.h"

// How well one word of a composition follows another.
namespace zavu {

// The classes that a conjunction joins.
enum class WordClass { None, Noun, Verb, Adjective };

WordClass wordClassOf(std::string_view tag);

struct LinkedWord {
    std::string_view tag;
    std::string_view text;
    int syllables = 0;

    explicit LinkedWord(const DictEntry& entry)
        : tag(entry.posTag()), text(entry.wordText()), syllables(entry.numSyllables()) {}

    bool tagBeginsWith(std::string_view letters) const {
        return !tag.empty() && isOneOf(tag.front(), letters);
    }
    bool isNominal() const { return tag.starts_with('n') || tag == "s"; }
    // An adjective, a descriptive or an adverb: what may follow 得.
    bool isManner() const { return tagBeginsWith("za") || tag == "d"; }
};

struct Link {
    LinkedWord previous;
    LinkedWord word;
    const DictEntry* joint = nullptr;       // A single word for the syllables of both.
    WordClass conjoined = WordClass::None;  // When `previous` is a conjunction: what preceded it.
    bool endsInput = false;
};

float linkBonus(const Link& link);

}  // namespace zavu
