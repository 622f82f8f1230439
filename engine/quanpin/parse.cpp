/*
 * Turns the typed letters into syllables, tones and lookup keys. parseQuanpin first sets apart
 * each nv whose v would be read as a tone, then parses the corrected text and rebuilds state.parse
 * from it. The segments come from a separate walk over the same text without separators, and the
 * initials code is built from them. The caller gets the full ParsedInput for the searches, while
 * state.parse stays with the input state.
 */
#include <ranges>

#include "engine/key_rules.h"
#include "engine/quanpin/stages.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxInputBytes = 255;
constexpr std::string_view kNv = "nv";
constexpr std::size_t kSyllablesLookedAhead = 2;

// A v, w, x or y is a tone only where it is no part of a syllable: not in wo, xiao or nv.
std::vector<PinyinSegment> segmentPinyin(std::string_view code, bool hasToneKeys) {
    std::vector<PinyinSegment> segments;
    while (!code.empty()) {
        const std::string_view syllable = leadingSyllable(code);
        const char letter = code.front();
        if (!syllable.empty()) {
            segments.push_back({std::string(syllable), toDecomposedSpelling(syllable), true});
        } else if (!hasToneKeys || toneFromKey(letter) == 0) {
            // A letter that begins no syllable becomes an unfinished segment of its own; a tone
            // key gets none.
            segments.push_back({{letter}, {initialOfKey(letter, false)}, false});
        }
        // At least one byte must go, or a letter without a syllable would keep the loop running
        // forever.
        code.remove_prefix(std::max<std::size_t>(syllable.size(), 1));
    }
    return segments;
}

// The dictionary has a word of the syllable and the first one or two after it.
bool beginsWord(const KeyIndex& index, std::string_view syllable, const ParsedInput& after) {
    std::string key = toDecomposedSpelling(syllable);
    for (const std::string& next :
         after.decomposedSyllables | std::views::take(kSyllablesLookedAhead)) {
        // The key grows with each round: for nv followed by two syllables it tries nv and the
        // first, then nv and both. With nothing after nv the answer is false.
        if (!index.find(key += next).empty()) return true;
    }
    return false;
}

// The parser reads genv as gen in the first tone, which no word goes on from in yigenvhai.
bool isNvTakenForTone(const KeyIndex& index, std::string_view input, std::size_t position) {
    const auto parse = [](std::string_view keys) {
        return parsePinyinInput(keys, configuredParseSwitches());
    };
    const ParsedInput after =
        parse(input.substr(position + kNv.size(), kSyllablesLookedAhead * kMaxSyllableLength));
    if (!beginsWord(index, kNv, after)) return false;

    // Includes the n: in yigenvhai nv is at 4, so this parses yigen and the last syllable is gen.
    // Without its n, ge is still a syllable, so a separator can go before the n.
    const ParsedInput before = parse(input.substr(0, position + 1));
    if (!before.hasSyllables() || !before.remainder.empty()) return false;
    const std::string_view toned = before.typedSyllables.back();
    return isValidSyllable(toned.substr(0, toned.size() - 1)) && !beginsWord(index, toned, after);
}

std::string withNvSetApart(const KeyIndex& index, std::string input) {
    // After an insertion nv has moved on by one, so the next search starts at its v and cannot
    // find the same nv again.
    for (auto at = input.find(kNv); at != input.npos; at = input.find(kNv, at + kNv.size())) {
        if (isNvTakenForTone(index, input, at)) input.insert(at, 1, kSyllableSeparators.front());
    }
    return input;
}

}  // namespace

ParsedInput parseQuanpin(InputState& state) {
    // The limit applies before separators are inserted, so the parsed text can be a little longer.
    const std::string input = withNvSetApart(state.dicts.mainDict.keyIndex(),
                                             state.input.m_pinyinBuf.substr(0, kMaxInputBytes));
    ParsedInput parsed = parsePinyinInput(input, configuredParseSwitches());
    // The key and its syllable count must come from the same reading, as injectCreatedWords uses
    // them together.
    const bool readsOtherwise = parsed.hasAltReading();
    // Assigning the whole struct resets the fields not named here, which the appending to
    // initialsCode below relies on.
    state.parse = {
        .parsedSyllables = parsed.typedSyllables,
        .parsedTones = parsed.syllableTones,
        .parsedHasRemainder = !parsed.remainder.empty(),
        .parsedErhua = parsed.remainder == "r",
        .parsedHasTone = anyTone(parsed.syllableTones),
        .codeBase = parsed.joinedDecomposed,
        .pinyinSegments = segmentPinyin(lowerAscii(withoutChars(input, kSyllableSeparators)),
                                        parsed.hasSyllables() && g_config.tone_enabled),
        .variantKey = readsOtherwise ? parsed.altReadingText : parsed.joinedDecomposed,
        .variantSyllableCount =
            (readsOtherwise ? parsed.altReadingSyllables : parsed.typedSyllables).size(),
    };
    QuanpinParse& parse = state.parse;
    for (const PinyinSegment& segment : parse.pinyinSegments) {
        parse.initialsCode += segment.spelling.front();
    }
    // With a typed tone the list stays empty, and searchQuanpinWords then tries no other cut.
    if (!parse.parsedHasTone) parse.altSegmentations = parsed.segmentations;
    return parsed;
}

}  // namespace zavu
