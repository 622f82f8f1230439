/*
 * Gathers the raw material of the word list from one folder into a single Sources value.
 * readSources runs one reader per kind of file, and each fills members of its own, so those calls
 * do not depend on each other. Files that are JSON, or scripts with JSON inside, go through
 * useJson, which turns a parse or type error into a FileError. An entry whose reading cannot be
 * parsed, or does not fit its characters one to one, is left out silently. Counts leave here as
 * shares that sum to 1 within their source.
 */
#include "tools/word_list/sources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace zavu {
namespace {

using Json = nlohmann::json;

// Hands the parsed text to `use`, and blames the file for whatever is not as expected.
template <typename Use>
void useJson(const Path& path, std::string_view text, Use use) {
    // The callback runs inside the try too, so a missing key or a value of the wrong type is
    // blamed on the file just as bad syntax is.
    try {
        use(Json::parse(text));
    } catch (const Json::exception& error) {
        throw FileError(path, error.what());
    }
}

// "U+4E00"
std::string characterAt(const std::string& codePoint) {
    // Skips the two characters "U+" unchecked and reads the rest as hexadecimal, so the text must
    // be at least that long.
    return toUtf8(static_cast<char32_t>(std::strtoul(codePoint.c_str() + 2, nullptr, 16)));
}

// Takes what follows the last colon, then cuts at the bracket: "069.080:de" and "de(75596)" both
// leave "de" in front. Only the first syllable of a reading is stored, and a field other than the
// three named here changes nothing.
void addUnihanReading(UnihanCharacter& character, std::string_view field, std::string_view value) {
    // "069.080:de" in kTGHZ2013, "de(75596)" in kHanyuPinlu, "de" in kMandarin.
    const auto pinyinAndCount = split(split(value, ':').back(), '(');
    const auto reading = parseReading(pinyinAndCount.front());
    if (!reading) return;
    if (field == "kTGHZ2013") character.standardReadings.push_back(reading->front());
    if (field == "kMandarin") character.customaryReadings.push_back(reading->front());
    if (field == "kHanyuPinlu") {
        character.readingCounts.emplace_back(reading->front(), parseInt64(pinyinAndCount.back()));
    }
}

void readUnihan(const Path& folder, Sources& sources) {
    for (const Row& row : readRows(folder / "unihan-mappings.txt", 3)) {
        // Only a kTGH row lets a character in. The second loop merely looks characters up, so the
        // mappings have to be read first.
        if (row[1] == "kTGH") sources.characters[characterAt(row[0])] = {};
    }
    for (const Row& row : readRows(folder / "unihan-readings.txt", 3)) {
        const auto character = sources.characters.find(characterAt(row[0]));
        if (character == sources.characters.end()) continue;
        // The values keep the order of the file, on which the meaning of customaryReadings rests.
        for (const std::string_view value : splitBySpaces(row[2])) {
            addUnihanReading(character->second, row[1], value);
        }
    }
}

// The source tells 26 stroke shapes apart; those not named here all turn a corner.
char strokeClass(char shape) {
    if (isOneOf(shape, "ji")) return 'h';
    if (isOneOf(shape, "fg")) return 's';
    // The letters going in and coming out overlap: 'f' becomes 's', while an incoming 's' becomes
    // 'p'. A string must therefore pass through exactly once.
    if (shape == 's') return 'p';
    return isOneOf(shape, "kdl") ? 'd' : 'z';
}

void readStrokes(const Path& path, Sources& sources) {
    useJson(path, readLiteral(path, "JSON.parse('", "')"), [&](const Json& orders) {
        for (const auto& [character, shapes] : orders.items()) {
            std::string strokes = shapes;
            // One letter replaces one letter, so the result is as long as the stroke order itself.
            std::ranges::transform(strokes, strokes.begin(), strokeClass);
            sources.strokes[character] = strokes;
        }
    });
}

// A whole proverb is mostly too long for the engine, which composes it from its clauses.
void addClauses(const std::vector<std::string>& clauses, const Reading& reading, Sources& sources) {
    constexpr std::size_t kShortestClause = 4;
    auto begin = reading.begin();
    for (const std::string& clause : clauses) {
        // One character has one syllable, so the clause's length also measures its part of the
        // reading. With clauses of 4 and 4 characters, the second takes syllables 4 to 7. The
        // check in addSense keeps this from running past the end.
        const auto end = begin + static_cast<std::ptrdiff_t>(utf8Length(clause));
        // The new sense has a reading but no glosses, and joins whatever senses the clause already
        // has as an entry of its own.
        if (utf8Length(clause) >= kShortestClause) sources.senses[clause].push_back({{begin, end}});
        // A clause too short to be listed still uses up its syllables; otherwise the next one
        // would get the wrong reading.
        begin = end;
    }
}

void addSense(const Json& entry, Sources& sources) {
    const std::string pinyin = entry.at(2);
    const auto reading = parseReading(withoutChars(pinyin, ","));
    // A proverb is typed without its comma.
    std::vector<std::string> clauses(1);
    for (const auto character : utf8Characters(entry.at(1).get_ref<const std::string&>())) {
        // Both marks end a clause and are dropped, so the joined text holds only characters that
        // have a syllable.
        if (character == "，" || character == "、") {
            clauses.emplace_back();
        } else {
            clauses.back() += character;
        }
    }
    const std::string text = join(clauses);
    // Later code pairs characters and syllables by index, so an entry where the two differ in
    // number cannot be used.
    if (!reading || reading->size() != utf8Length(text)) return;

    // A lone gloss may stand without an array around it; wrapping it lets both forms convert to
    // the same vector.
    const Json glosses = entry.at(3).is_array() ? entry.at(3) : Json::array({entry.at(3)});
    // The capital that marks a name is read from the raw pinyin: "Bei3 jing1" is a proper name,
    // "bei4 jing3" is not.
    sources.senses[text].push_back({*reading, glosses, isAsciiUpper(pinyin.front())});
    if (clauses.size() > 1) addClauses(clauses, *reading, sources);
}

void readSenses(const Path& path, Sources& sources) {
    useJson(path, readLiteral(path, "{\"all\":", ",\"variantLookup\""), [&](const Json& entries) {
        for (const Json& entry : entries) addSense(entry, sources);
    });
}

// These lists give the tones as spoken and an erhua as a neutral syllable.
void restoreDictionaryForm(std::string_view character, Syllable& syllable) {
    // 一 gets tone 1 whatever was given. 不 gets tone 4 only if it has a tone, so a neutral 不 inside
    // a word stays neutral, and 儿 keeps a full tone as in 儿子.
    if (character == "一") syllable.tone = 1;
    if (character == "不" && !syllable.isNeutral()) syllable.tone = 4;
    if (character == "儿" && syllable.isNeutral()) syllable = kErhua;
}

TextMap<Reading> readWordReadings(const Path& path) {
    TextMap<Reading> readings;
    useJson(path, readSourceFile(path), [&](const Json& words) {
        for (const auto& [text, details] : words.items()) {
            const auto characters = utf8Characters(text);
            auto reading = parseReading(details.at(0).get<std::string>());
            if (!reading || reading->size() != characters.size()) continue;
            for (std::size_t i = 0; i < characters.size(); ++i) {
                restoreDictionaryForm(characters[i], (*reading)[i]);
            }
            // An erhua colours the syllable before it, so a reading cannot begin with one.
            if (reading->front() != kErhua) readings[text] = std::move(*reading);
        }
    });
    return readings;
}

// From rows that begin with a text and a number, of which `toCount` makes its count.
template <typename ToCount = std::identity>
Probabilities toProbabilities(const Path& path, const std::vector<Row>& rows,
                              ToCount toCount = {}) {
    Probabilities probabilities;
    double total = 0;
    for (const Row& row : rows) {
        const double count = toCount(parseNumber(path, row[1]));
        // Rows that repeat a text add up, so a word listed under two tags gets the sum of both
        // counts.
        probabilities[row[0]] += count;
        total += count;
    }
    // Has to wait until the total is complete: counts of 30 and 10 become 0.75 and 0.25.
    for (auto& [text, probability] : probabilities) probability /= total;
    return probabilities;
}

void readWritten(const Path& path, Sources& sources) {
    const auto rows = readRows(path, 3, ' ');
    sources.written = toProbabilities(path, rows);
    // Of several rows for one word the last one's tag stands, though their counts were added
    // together.
    for (const Row& row : rows) sources.writtenTags[row[0]] = row[2];
}

void readSpread(const Path& path, Sources& sources) {
    // The file gives the negative natural logarithm of the share of documents: 2.3 stands for
    // about 0.1. The shares are then scaled to sum to 1 like any other counts.
    const auto shareOfDocuments = [](double inverseFrequency) {
        return std::exp(-inverseFrequency);
    };
    sources.spread = toProbabilities(path, readRows(path, 2, ' '), shareOfDocuments);
}

void readSpoken(const Path& path, Sources& sources) {
    sources.spoken = toProbabilities(path, parseRows(path, readLiteral(path, "`", "`"), 2));
}

// A byte-level vocabulary writes a visible Latin-1 byte as itself and the others, in their order,
// as the code points from U+0100 on.
TextMap<char> bytesBySymbol() {
    TextMap<char> bytes;
    char32_t nextStandIn = 0x100;
    for (char32_t byte = 0; byte < 0x100; ++byte) {
        const bool visible = (byte > 0x20 && byte < 0x7F) || (byte > 0xA0 && byte != 0xAD);
        bytes[toUtf8(visible ? byte : nextStandIn++)] = static_cast<char>(byte);
    }
    return bytes;
}

bool isIdeographs(std::string_view text) {
    return std::ranges::all_of(utf8Characters(text), [](std::string_view character) {
        // UTF-8 sorts in the order of its code points, so comparing the strings is enough to test
        // the range.
        return character.size() == 3 && character >= "\u4E00" && character <= "\u9FFF";
    });
}

// Byte-pair encoding joins the most frequent pair first, so a vocabulary lists by frequency.
std::vector<std::string> readRanking(const Path& path) {
    const TextMap<char> bytes = bytesBySymbol();
    // The JSON object is walked in the order of its tokens, not of their ranks; this map puts them
    // back in order. Gaps left by rejected tokens do not matter, as only the order is returned.
    std::map<int, std::string> byRank;
    useJson(path, readSourceFile(path), [&](const Json& tokenizer) {
        for (const auto& [token, rank] : tokenizer.at("model").at("vocab").items()) {
            std::string text;
            // Undoes the byte spelling one symbol at a time: "çļĦ" gives the bytes E7 9A 84, which
            // are 的. An unknown symbol becomes '?', which is no ideograph and so rules the token
            // out.
            for (const std::string_view symbol : utf8Characters(token)) {
                const char* byte = lookUp(bytes, symbol);
                text += byte ? *byte : '?';
            }
            if (isIdeographs(text)) byRank[rank] = text;
        }
    });
    std::vector<std::string> ranking;
    for (auto& [rank, text] : byRank) ranking.push_back(std::move(text));
    return ranking;
}

}  // namespace

Sources readSources(const Path& folder) {
    Sources sources;
    readUnihan(folder, sources);
    readStrokes(folder / "stroke-order.js", sources);
    readSenses(folder / "cedict.js", sources);
    sources.standardWords = readWordReadings(folder / "standard-readings.json");
    sources.otherReadings = readWordReadings(folder / "other-readings.json");
    for (const Row& row : readRows(folder / "synonyms.txt", 2, ',')) {
        sources.synonyms.emplace_back(row[0], row[1]);
    }
    readWritten(folder / "written-counts.txt", sources);
    readSpread(folder / "document-counts.txt", sources);
    readSpoken(folder / "spoken-counts.js", sources);
    // The order counts: Usage gives the first ranking a weight of 0.75 and the last the remaining
    // 0.25.
    for (const char* name : {"web-ranking-1.json", "web-ranking-2.json"}) {
        sources.webRankings.push_back(readRanking(folder / name));
    }
    return sources;
}

}  // namespace zavu
