#include "engine/key_rules.h"
#include "engine/quanpin/stages.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxInputBytes = 255;
constexpr std::string_view kSeparators = "'-/";

// A v, w, x or y is a tone only where it is no part of a syllable: not in wo, xiao or nv.
std::vector<PinyinSegment> segmentPinyin(std::string_view code, bool hasToneKeys) {
    std::vector<PinyinSegment> segments;
    while (!code.empty()) {
        const std::string_view syllable = leadingSyllable(code);
        const char letter = code.front();
        if (!syllable.empty()) {
            segments.push_back({std::string(syllable), toDecomposedSpelling(syllable), true});
        } else if (!hasToneKeys || toneFromKey(letter) == 0) {
            segments.push_back({{letter}, {initialOfKey(letter, false)}, false});
        }
        code.remove_prefix(std::max<std::size_t>(syllable.size(), 1));
    }
    return segments;
}

}  // namespace

ParsedInput parseQuanpin(InputState& state) {
    const auto input = std::string_view(state.input.m_pinyinBuf).substr(0, kMaxInputBytes);
    ParsedInput parsed = parsePinyinInput(input, configuredParseSwitches());
    const bool readsOtherwise = parsed.hasAltReading();
    state.parse = {
        .parsedSyllables = parsed.typedSyllables,
        .parsedTones = parsed.syllableTones,
        .parsedHasRemainder = !parsed.remainder.empty(),
        .parsedErhua = parsed.remainder == "r",
        .parsedHasTone = anyTone(parsed.syllableTones),
        .codeBase = parsed.joinedDecomposed,
        .pinyinSegments = segmentPinyin(lowerAscii(withoutChars(input, kSeparators)),
                                        parsed.hasSyllables() && g_config.tone_enabled),
        .variantKey = readsOtherwise ? parsed.altReadingText : parsed.joinedDecomposed,
        .variantSyllableCount =
            (readsOtherwise ? parsed.altReadingSyllables : parsed.typedSyllables).size(),
    };
    QuanpinParse& parse = state.parse;
    for (const PinyinSegment& segment : parse.pinyinSegments) {
        parse.initialsCode += segment.spelling.front();
    }
    if (!parse.parsedHasTone) parse.altSegmentations = parsed.segmentations;
    return parsed;
}

}  // namespace zavu
