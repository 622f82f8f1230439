/*
 * Packs a word into the fixed-size record of the dictionary and joins a record's stored codes
 * again.
 */
#include "lexicon/dict_entry.h"

#include <limits>

namespace zavu {
namespace {

// False when the text is cut short. No NUL is written, so the field must be zeroed beforehand.
bool putText(char* field, std::size_t maxLength, std::string_view text) {
    return text.copy(field, maxLength) == text.size();
}

}  // namespace

std::optional<DictEntry> DictEntry::pack(const WordRecord& word) {
    const std::size_t count = word.syllableCodes.size();
    if (count > std::numeric_limits<std::uint8_t>::max()) return std::nullopt;

    DictEntry entry{};
    // A word of nine syllables stores 7 here and 9 as its total. Its last two codes are neither
    // stored nor checked for length.
    entry.m_numSyllables = static_cast<std::uint8_t>(std::min<std::size_t>(count, kMaxSyllables));
    entry.m_totalSyllables = static_cast<std::uint8_t>(count);
    std::memcpy(entry.m_frequency, &word.frequency, sizeof entry.m_frequency);
    std::memcpy(entry.m_weightPercent, &word.weightPercent, sizeof entry.m_weightPercent);
    if (word.madeByRule) entry.m_entryFlag[0] = kMadeByRule;

    bool fits = putText(entry.m_wordText, sizeof entry.m_wordText, word.text) &&
                putText(entry.m_posTag, kMaxTagLength, word.posTag) &&
                putText(entry.m_markers, sizeof entry.m_markers, word.markers);
    for (std::size_t i = 0; i < entry.m_numSyllables; ++i) {
        fits = fits && putText(entry.m_syllableCodes[i], kMaxCodeLength, word.syllableCodes[i]);
    }
    return fits ? std::optional(entry) : std::nullopt;
}

std::string DictEntry::joinedCodes() const {
    std::string codes;
    for (int i = 0; i < numSyllables(); ++i) codes += syllableCode(i);
    return codes;
}

}  // namespace zavu
