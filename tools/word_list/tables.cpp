/*
 * Loads the hand-kept tables into a Tables value, with a separate file for each member. Most of
 * them are lists of words under a label, which readLabels turns round so that a word leads to its
 * labels. Collocations and patterns share one row format, in which a row may also define a group
 * of words for the rows below it. A row that does not make sense throws a FileError instead of
 * being skipped, so a slip in a table stops the load.
 */
#include "tools/word_list/tables.h"

namespace zavu {
namespace {

constexpr double kPerCent = 1e-2;

std::vector<std::string> wordsOf(std::string_view field) {
    const auto words = splitBySpaces(field);
    return {words.begin(), words.end()};
}

// "hai2 97", or "hai2" for 100 per cent.
WeightedReading parseWeightedReading(const Path& path, const std::string& text,
                                     const std::string& field) {
    std::vector<std::string> words = wordsOf(field);
    double share = 1;
    // A syllable begins with a letter, so a last word that begins with a digit must be the share:
    // "hai2 97" gives 0.97. A field of one word is left whole, so that something remains to be
    // read.
    if (words.size() > 1 && isAsciiDigit(words.back().front())) {
        share = parseNumber(path, words.back()) * kPerCent;
        words.pop_back();
    }
    const auto reading = parseReading(join(words, " "));
    if (!reading || reading->size() != utf8Length(text)) {
        throw FileError(path, '"' + field + "\" is no reading of " + text);
    }
    return {*reading, share};
}

void readReadings(const Path& path, Tables& tables) {
    for (const Row& row : readRows(path, 2)) {
        // Each column after the first is one more reading. Their order is kept, and a second row
        // for the same text adds to the first.
        for (std::size_t i = 1; i < row.size(); ++i) {
            tables.readings[row[0]].push_back(parseWeightedReading(path, row[0], row[i]));
        }
    }
}

// From rows of a label and its words: each word's labels, in the order of the rows.
TextMap<std::vector<std::string>> readLabels(const Path& path) {
    TextMap<std::vector<std::string>> labels;
    for (const Row& row : readRows(path, 2)) {
        // Rows "a: x y" and "b: x" give x the labels a and b, and y only a.
        for (const std::string& word : wordsOf(row[1])) labels[word].push_back(row[0]);
    }
    return labels;
}

void readEverydayWords(const Path& path, Tables& tables) {
    for (const auto& [word, rates] : readLabels(path)) {
        // The labels here are rates per million words, so "5" becomes 5e-6. If a word stands in
        // several rows, the first one counts.
        tables.leastProbabilities[word] = parseNumber(path, rates.front()) * kPerMillion;
    }
}

std::vector<Pattern> readPatterns(const Path& path) {
    std::vector<Pattern> patterns;
    // Known only within this one file, and only to the rows after the definition.
    TextMap<std::vector<std::string>> groups;
    for (const Row& row : readRows(path, 2)) {
        std::vector<std::vector<std::string>> choices;
        for (std::size_t i = 1; i < row.size(); ++i) {
            auto& words = choices.emplace_back();
            for (const std::string& word : wordsOf(row[i])) {
                if (!word.starts_with('@')) {
                    words.push_back(word);
                } else if (const auto* group = lookUp(groups, word)) {
                    // A stored group already has its own groups filled in, so groups may be built
                    // from earlier groups.
                    words.insert(words.end(), group->begin(), group->end());
                } else {
                    throw FileError(path, word + " is not defined");
                }
            }
        }
        if (row[0].starts_with('@')) {
            // Only the first column after the name belongs to the group. The name keeps its "@",
            // as that is how other rows look it up.
            groups[row[0]] = choices.front();
        } else {
            patterns.push_back({parseNumber(path, row[0]), std::move(choices)});
        }
    }
    return patterns;
}

}  // namespace

Tables readTables(const Path& folder) {
    Tables tables;
    readReadings(folder / "readings.tsv", tables);
    for (const auto& [sourceTag, tags] : readLabels(folder / "source_tags.tsv")) {
        tables.tagForSourceTag[sourceTag] = tags.front();
    }
    tables.tags = readLabels(folder / "tags.tsv");
    tables.nameTags = readLabels(folder / "names.tsv");
    readEverydayWords(folder / "everyday.tsv", tables);
    // The key is the favoured text and the value its rival: Usage::probability lifts the key above
    // the value.
    for (const Row& row : readRows(folder / "preferences.tsv", 2))
        tables.preferredTo[row[0]] = row[1];
    // The leading number differs in meaning: for a collocation it is the phrase's own rate per
    // million, for a pattern it multiplies the probabilities of the parts.
    tables.collocations = readPatterns(folder / "collocations.tsv");
    tables.patterns = readPatterns(folder / "patterns.tsv");
    return tables;
}

}  // namespace zavu
