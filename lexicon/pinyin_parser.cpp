#include "lexicon/pinyin_parser.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "lexicon/spelling.h"
#include "lexicon/syllable_code.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxEnumeratedCuts = 16;
constexpr std::size_t kMaxSegmentations = 8;

using Syllables = std::vector<std::string>;

struct Cut {
    Syllables syllables;
    std::string remainder;

    bool complete() const { return !syllables.empty() && remainder.empty(); }
};

Syllables decomposed(Syllables syllables) {
    for (std::string& syllable : syllables) syllable = toDecomposedSpelling(syllable);
    return syllables;
}

// Each syllable has the tone typed right after its last letter.
std::vector<int> tonesOfCut(const Syllables& syllables, const std::vector<int>& tonesAtEnd) {
    std::vector<int> tones;
    std::size_t end = 0;
    for (const std::string& syllable : syllables) {
        end += syllable.size();
        tones.push_back(end < tonesAtEnd.size() ? tonesAtEnd[end] : 0);
    }
    return tones;
}

// Takes the input apart in passes, each of which shortens the letters that are left.
class Parser {
public:
    Parser(std::string_view input, const ParseSwitches& switches) : m_switches(switches) {
        for (const char c : input) {
            const bool separator = isOneOf(c, kSyllableSeparators);
            if (separator || isAsciiUpper(c)) m_boundaries.push_back(m_letters.size());
            if (!separator) m_letters += lowerAscii(c);
        }
    }

    ParsedInput parse() {
        if (m_letters.empty()) return {};
        const int suffixTone = takeSuffixBeforeTone();
        const std::vector<int> tonesAtEnd = takeTones();
        const std::string withSuffix = m_letters;
        takeTrailingKeys(tonesAtEnd);

        Cut cut = mainCut();
        ParsedInput parsed;
        parsed.decomposedSyllables = decomposed(cut.syllables);
        parsed.joinedDecomposed = join(parsed.decomposedSyllables) + cut.remainder;
        parsed.joinedTyped = join(cut.syllables) + cut.remainder;
        parsed.typedSyllables = std::move(cut.syllables);
        parsed.remainder = std::move(cut.remainder);
        parsed.suffixLetter = m_suffixLetter;

        std::vector<int> tones = tonesOfCut(parsed.typedSyllables, tonesAtEnd);
        if (m_suffixLetter) {
            parsed.suffixSyllableTones = tones;
            parsed.suffixSyllableTones.push_back(suffixTone);
        }
        if (tones.size() == 1) {
            if (suffixTone > 0) tones[0] = suffixTone;
            parsed.singleTone = tones[0];
        }
        parsed.syllableTones = std::move(tones);
        addOtherCuts(parsed, withSuffix);
        return parsed;
    }

private:
    int toneOfKey(char key) const {
        if (!m_switches.tone) return 0;
        return isToneDigit(key) ? key - '0' : toneFromKey(key);
    }

    bool isSyllable(std::string_view text) const {
        return isValidSyllableExt(text, m_switches.medial);
    }

    bool isFuzzySyllable(std::string_view text) const {
        return m_switches.fuzzy && text.size() >= 2 && isOneOf(text[0], "czs") &&
               isSyllable(std::string(text).insert(1, 1, 'h'));
    }

    // The letters from a position that could be one syllable: none spans a boundary.
    std::string_view window(std::string_view text, std::size_t position) const {
        const auto boundary = std::ranges::upper_bound(m_boundaries, position);
        if (boundary != m_boundaries.end()) text = text.substr(0, *boundary);
        return text.substr(position, kMaxSyllableLength);
    }

    bool readsAsSyllable(std::string_view syllable) const {
        return isSyllable(syllable) || isFuzzySyllable(syllable);
    }

    std::string_view syllableAt(std::string_view text, std::size_t position) const {
        std::string_view syllable = window(text, position);
        while (!syllable.empty() && !readsAsSyllable(syllable)) syllable.remove_suffix(1);
        return syllable;
    }

    Cut splitSyllables(std::string_view text, std::size_t position = 0) const {
        Cut cut;
        for (std::string_view next; !(next = syllableAt(text, position)).empty();) {
            cut.syllables.emplace_back(next);
            position += next.size();
        }
        cut.remainder = text.substr(position);
        return cut;
    }

    // The letters are one syllable followed by exactly `extra` more.
    bool isSingleSyllablePlus(std::size_t extra) const {
        if (m_letters.size() <= extra) return false;
        const std::string_view head =
            std::string_view(m_letters).substr(0, m_letters.size() - extra);
        return syllableAt(head, 0).size() == head.size();
    }

    void dropLetters(std::size_t count) { m_letters.resize(m_letters.size() - count); }

    // The first complete cuts, shortest syllables first.
    std::vector<Syllables> enumerateSegmentations(std::string_view text) const {
        // Never stepping into a dead end keeps the walk linear.
        std::vector<bool> reachesEnd(text.size() + 1);
        reachesEnd.back() = true;
        const auto nextLength = [&](std::size_t position, std::size_t longerThan) -> std::size_t {
            const std::string_view letters = window(text, position);
            for (std::size_t length = longerThan + 1; length <= letters.size(); ++length) {
                if (reachesEnd[position + length] && isSyllable(letters.substr(0, length))) {
                    return length;
                }
            }
            return 0;
        };
        for (std::size_t i = text.size(); i-- > 0;) reachesEnd[i] = nextLength(i, 0) != 0;

        std::vector<Syllables> cuts;
        Syllables path;
        std::size_t position = 0;
        std::size_t tried = 0;
        while (cuts.size() < kMaxEnumeratedCuts) {
            if (const std::size_t length = nextLength(position, tried)) {
                path.emplace_back(text.substr(position, length));
                position += length;
                tried = 0;
                if (position == text.size()) cuts.push_back(path);
            } else {
                if (path.empty()) break;
                tried = path.back().size();
                position -= tried;
                path.pop_back();
            }
        }
        return cuts;
    }

    // Of the complete cuts with the fewest syllables, the one whose first ones are the shortest. A
    // sentence has far more cuts than are enumerated, and those would break it into gu-o and ha-o.
    Syllables fewestSyllables(std::string_view text) const {
        struct Rest {
            std::size_t syllables = 0;
            std::size_t firstLength = 0;  // 0: the letters from here on cannot be cut.
        };
        std::vector<Rest> rests(text.size() + 1);
        for (std::size_t position = text.size(); position-- > 0;) {
            Rest& rest = rests[position];
            const std::string_view letters = window(text, position);
            for (std::size_t length = 1; length <= letters.size(); ++length) {
                const Rest& next = rests[position + length];
                const bool goesOn = next.firstLength > 0 || position + length == text.size();
                const bool isFewer = rest.firstLength == 0 || next.syllables + 1 < rest.syllables;
                if (goesOn && isFewer && isSyllable(letters.substr(0, length))) {
                    rest = {next.syllables + 1, length};
                }
            }
        }
        Syllables cut;
        for (std::size_t at = 0; rests[at].firstLength > 0; at += rests[at].firstLength) {
            cut.emplace_back(text.substr(at, rests[at].firstLength));
        }
        return cut;
    }

    // haoa3: the suffix letter, and after it the tone, which is returned.
    int takeSuffixBeforeTone() {
        const int tone = toneOfKey(m_letters.back());
        if (tone == 0 || !m_switches.pos || isSingleSyllablePlus(1) || !isSingleSyllablePlus(2)) {
            return 0;
        }
        const char letter = m_letters[m_letters.size() - 2];
        if (!isOneOf(letter, "aeor")) return 0;
        m_suffixLetter = letter;
        dropLetters(2);
        return tone;
    }

    // A tone letter that begins a syllable, as the w of haowan does, is no tone.
    int toneAt(std::size_t position) const {
        if (position == m_letters.size()) return 0;
        const int tone = toneOfKey(m_letters[position]);
        return tone > 0 && syllableAt(m_letters, position).empty() ? tone : 0;
    }

    bool isVSeparator(std::size_t position) const {
        return !m_switches.tone && m_letters[position] == 'v';
    }

    // The syllable to take at each position: of those after which the walk gets furthest, the
    // longest. The longest alone reads womengongv as wo meng o, and the walk would end before the
    // tone key.
    std::vector<std::size_t> walkedSyllableLengths() const {
        const std::size_t size = m_letters.size();
        std::vector<std::size_t> reach(size + 1, size);
        std::vector<std::size_t> lengths(size);
        for (std::size_t position = size; position-- > 0;) {
            reach[position] = isVSeparator(position) ? reach[position + 1] : position;
            const std::string_view letters = window(m_letters, position);
            for (std::size_t length = letters.size(); length > 0; --length) {
                if (!readsAsSyllable(letters.substr(0, length))) continue;
                std::size_t next = position + length;
                if (toneAt(next) > 0) ++next;
                if (lengths[position] == 0 || reach[next] > reach[position]) {
                    reach[position] = reach[next];
                    lengths[position] = length;
                }
            }
        }
        return lengths;
    }

    // Walks the syllables and turns each tone key, or without tones each v, into a boundary. The
    // tone is kept at the position in the remaining letters where its syllable ends.
    std::vector<int> takeTones() {
        const std::vector<std::size_t> lengths = walkedSyllableLengths();
        std::size_t walked = std::string::npos;
        std::string letters;
        std::vector<std::size_t> boundaries;
        std::vector<int> tonesAtEnd(m_letters.size() + 1);
        for (std::size_t position = 0; position < m_letters.size();) {
            if (std::ranges::binary_search(m_boundaries, position)) {
                boundaries.push_back(letters.size());
            }
            if (const std::size_t length = lengths[position]) {
                letters.append(m_letters, position, length);
                position += length;
                tonesAtEnd[letters.size()] = toneAt(position);
                if (tonesAtEnd[letters.size()] == 0) continue;
            } else if (!isVSeparator(position)) {
                walked = letters.size();
                for (const std::size_t later : m_boundaries) {
                    if (later > position) boundaries.push_back(letters.size() + later - position);
                }
                letters.append(m_letters, position);
                break;
            }
            boundaries.push_back(letters.size());
            ++position;
        }
        m_walkedLength = std::min(walked, letters.size());
        m_letters = std::move(letters);
        m_boundaries = std::move(boundaries);
        return tonesAtEnd;
    }

    char suffixLetterOfKey(char key) const {
        constexpr std::string_view kPosKeys = "fjklraeo";
        constexpr std::string_view kPosLetters = "aoelraeo";
        if (m_switches.pos && isOneOf(key, kPosKeys)) return kPosLetters[kPosKeys.find(key)];
        return m_switches.stroke && isOneOf(key, kStrokeLetters) ? key : '\0';
    }

    // A tone key that the walk read as a letter of a syllable, as the y of ye, is no tone.
    int toneOfLetterLeft(std::size_t position) const {
        return position < m_walkedLength ? 0 : toneOfKey(m_letters[position]);
    }

    // After a single syllable: a suffix letter, a further tone key, or both. A syllable that the
    // walk read with its tone keeps its letters.
    void takeTrailingKeys(const std::vector<int>& tonesAtEnd) {
        const std::size_t size = m_letters.size();
        if (size < 2 || isSingleSyllablePlus(0) || tonesAtEnd[size] > 0) return;
        const char letter = suffixLetterOfKey(m_letters.back());
        if (letter && toneOfLetterLeft(size - 2) && isSingleSyllablePlus(2)) {
            m_suffixLetter = letter;
            dropLetters(2);
        } else if ((letter || toneOfLetterLeft(size - 1)) && isSingleSyllablePlus(1)) {
            if (letter) m_suffixLetter = letter;
            dropLetters(1);
        }
    }

    Cut mainCut() const {
        Cut cut = splitSyllables(m_letters);
        if (cut.remainder.empty() || cut.remainder == "r") return cut;
        if (Syllables fewest = fewestSyllables(m_letters); !fewest.empty()) return {fewest, ""};
        giveBackUnfinishedOng(cut);
        return cut;
    }

    // fangon is fan and the beginning of gong, not fang, o and n; womengongs is wo men gong and the
    // beginning of the next syllable.
    void giveBackUnfinishedOng(Cut& cut) const {
        if (!cut.remainder.starts_with('n') || cut.syllables.size() < 2) return;
        std::string& before = cut.syllables[cut.syllables.size() - 2];
        if (cut.syllables.back() != "o" || !isOneOf(before.back(), kBareInitials) ||
            !isSyllable(before.substr(0, before.size() - 1))) {
            return;
        }
        cut.remainder.insert(0, {before.back(), 'o'});
        before.pop_back();
        cut.syllables.pop_back();
        Cut rest = splitSyllables(m_letters, m_letters.size() - cut.remainder.size());
        std::ranges::move(rest.syllables, std::back_inserter(cut.syllables));
        cut.remainder = std::move(rest.remainder);
    }

    void addOtherCuts(ParsedInput& parsed, std::string_view letters) const {
        const Cut greedy = splitSyllables(letters);
        if (m_suffixLetter) {
            // Taking the longest syllable of dier leaves an r, yet the letters do spell di-er.
            const Syllables reading =
                greedy.complete() ? greedy.syllables : fewestSyllables(letters);
            if (reading.size() >= 2) parsed.altReadingSyllables = decomposed(reading);
            parsed.altReadingText = join(parsed.altReadingSyllables);
        }
        if (!m_switches.sylsep || !greedy.complete()) return;
        for (Syllables& cut : enumerateSegmentations(letters)) {
            if (parsed.segmentations.size() == kMaxSegmentations) break;
            if (cut != greedy.syllables) parsed.segmentations.push_back(decomposed(std::move(cut)));
        }
    }

    ParseSwitches m_switches;
    std::string m_letters;
    std::vector<std::size_t> m_boundaries;  // Ascending positions in m_letters.
    std::size_t m_walkedLength = 0;         // The letters that the tone walk read as syllables.
    char m_suffixLetter = 0;
};

}  // namespace

ParsedInput parsePinyinInput(std::string_view input, const ParseSwitches& switches) {
    return Parser(input, switches).parse();
}

std::string_view leadingSyllable(std::string_view text) {
    text = text.substr(0, kMaxSyllableLength);
    while (!text.empty() && !isValidSyllable(text)) text.remove_suffix(1);
    return text;
}

}  // namespace zavu
