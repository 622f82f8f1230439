/*
 * Holds the custom phrases in file order, finds them by typed code and changes them by hand, by
 * use or by import. m_codeIndex maps the first letters of codes to positions in m_entries, so
 * whatever adds, removes or replaces entries or codes must rebuild it before the next search.
 * Manual edits and imports change only memory and mark the dictionary as edited, leaving the save
 * to the caller. recordUse instead goes through changeFile, which brings the new weight to the
 * file.
 */
#include "userdata/user1_dict.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "userdata/dict_log.h"
#include "userdata/keep_best.h"
#include "userdata/text_lines.h"

namespace zavu {
namespace {

// Longer typed codes are looked up by their first two letters and then compared in full.
constexpr std::size_t kIndexedLetters = 2;

// Drops separators, digits and the like, so ab'c and abc compare equal. Case is left as it is.
std::string lettersOnly(std::string_view code) {
    std::string letters(code);
    std::erase_if(letters, [](char c) { return !isAsciiLetter(c); });
    return letters;
}

// How many letters the shortest code that begins with `typed` has beyond it.
std::optional<std::size_t> lettersLeftToType(const User1Entry& entry, std::string_view typed) {
    std::optional<std::size_t> fewest;
    for (const std::string& code : entry.codes) {
        const std::string letters = lettersOnly(code);
        if (!letters.starts_with(typed)) continue;
        // With ab typed, the codes abc and abcde leave 1 and 3 letters, so the result is 1. No
        // value means that no code begins with it, while 0 means a whole code.
        const std::size_t left = letters.size() - typed.size();
        if (!fewest || left < *fewest) fewest = left;
    }
    return fewest;
}

struct Match {
    bool whole;
    const User1Entry* entry;
};

// A whole code beats any weight. The last comparison is by address, which is list order as all
// entries lie in one vector; it also rules out the ties that keepBest forbids.
bool ranksBefore(const Match& a, const Match& b) {
    if (a.whole != b.whole) return a.whole;
    if (a.entry->weight != b.entry->weight) return a.entry->weight > b.entry->weight;
    return a.entry < b.entry;
}

// Gives no entry when the text cannot be stored, comes out empty or has codes that are refused, so
// add and updateAt fail before they touch the list.
std::optional<User1Entry> acceptedEdit(std::vector<std::string> codes, std::string_view text,
                                       int weight) {
    const std::optional<std::string> storable = storableUser1Text(text);
    if (!storable || storable->empty() || !normalizeUser1Codes(codes)) return std::nullopt;
    return makeUser1Entry(std::move(codes), *storable, weight);
}

// Adds only codes the entry lacks, up to kMaxUser1Codes, and leaves its weight alone. Merging b
// and c into a and b adds c and returns true; a full entry takes nothing and returns false.
bool mergeCodes(User1Entry& entry, const std::vector<std::string>& codes) {
    const std::size_t before = entry.codes.size();
    for (const std::string& code : codes) {
        if (entry.codes.size() < kMaxUser1Codes && !contains(entry.codes, code)) {
            entry.codes.push_back(code);
        }
    }
    return entry.codes.size() > before;
}

}  // namespace

bool User1Dict::load(const Path& path) {
    user1Log("User1Dict::load: path=%s", pathText(path).c_str());
    loadFile(path);
    if (!empty()) user1Log("User1Dict::load: done, %zu entries loaded", size());
    return true;
}

bool User1Dict::parse(std::string_view bytes) {
    User1File file = readUser1File(bytes);
    m_entries = std::move(file.entries);
    m_layout = std::move(file.layout);
    // The index holds positions in the old list, which mean nothing once the entries are replaced.
    rebuildIndex();
    return true;
}

std::string User1Dict::serialize(const Path&) const {
    return writeUser1File(m_entries, m_layout);
}

void User1Dict::onRead(const FileContent& content) const {
    if (content.bytes.empty()) {
        user1Log("User1Dict::load: file missing/empty (OK if not yet created)");
    } else {
        user1Log("User1Dict::load: read %zu bytes", content.bytes.size());
    }
}

void User1Dict::onWritten(const Path& target, std::size_t bytes) const {
    user1Log("User1Dict::save: wrote %zu bytes to %s", bytes, pathText(target).c_str());
}

void User1Dict::onWriteFailed(const Path&, unsigned long error) const {
    user1Log("User1Dict::save: CreateFileW FAILED err=%lu", error);
}

void User1Dict::rebuildIndex() {
    m_codeIndex.clear();
    for (std::size_t index = 0; index < size(); ++index) {
        for (const std::string& code : m_entries[index].codes) {
            const std::string letters = lettersOnly(code);
            // A code of one letter is listed only under that letter, and a code without letters
            // nowhere.
            for (std::size_t n = 1; n <= std::min(letters.size(), kIndexedLetters); ++n) {
                std::vector<std::size_t>& indexes = m_codeIndex[letters.substr(0, n)];
                // Entries are visited in ascending order, so a repeat can only be the last item.
                // Without the check, an entry with codes ab and abc would be listed twice under ab
                // and found twice.
                if (indexes.empty() || indexes.back() != index) indexes.push_back(index);
            }
        }
    }
}

std::vector<const User1Entry*> User1Dict::search(std::string_view typedCode,
                                                 std::size_t limit) const {
    const std::string typed = lettersOnly(typedCode);
    std::vector<Match> matches;
    // With no letters typed every entry is a candidate, and none counts as whole, so weight alone
    // decides before list order.
    if (typed.empty()) {
        for (const User1Entry& entry : m_entries) matches.push_back({false, &entry});
    } else if (const auto listed = m_codeIndex.find(typed.substr(0, kIndexedLetters));
               listed != m_codeIndex.end()) {
        for (const std::size_t index : listed->second) {
            // For ab, a code abc is offered but abcd is not; once abc is typed, abcdef is offered
            // too.
            const auto left = lettersLeftToType(m_entries[index], typed);
            // One or two letters say too little to offer the long codes that begin with them.
            if (left && (*left <= 1 || typed.size() > 2)) {
                matches.push_back({*left == 0, &m_entries[index]});
            }
        }
    }
    keepBest(matches, limit, ranksBefore);
    std::vector<const User1Entry*> results(matches.size());
    std::ranges::transform(matches, results.begin(), &Match::entry);
    return results;
}

void User1Dict::recordUse(std::string_view typedCode, std::string_view chosenText) {
    changeFile([this, typed = std::string(typedCode), chosen = std::string(chosenText)] {
        // Searches inside the callback, since a new read would invalidate earlier pointers, and
        // without a cut, so that the chosen text is found however low it ranks.
        const std::vector<const User1Entry*> listed = search(typed, size());
        const auto used = std::ranges::find(
            listed, chosen, [](const User1Entry* entry) -> auto& { return entry->text; });
        // A weight at the maximum stays there, as one more would overflow the int.
        if (used == listed.end() || (*used)->weight == std::numeric_limits<int>::max()) {
            return false;
        }
        // The results are pointers to const, so the position is recovered from the address. Codes
        // do not change here, and the index stays valid.
        ++m_entries[static_cast<std::size_t>(*used - m_entries.data())].weight;
        return true;
    });
}

void User1Dict::entriesEdited() {
    markEdited();
    rebuildIndex();
}

bool User1Dict::add(std::vector<std::string> codes, std::string_view text, int weight) {
    std::optional<User1Entry> entry = acceptedEdit(std::move(codes), text, weight);
    if (!entry) return false;
    m_entries.push_back(std::move(*entry));
    entriesEdited();
    return true;
}

bool User1Dict::updateAt(int index, std::vector<std::string> codes, std::string_view text,
                         int weight) {
    std::optional<User1Entry> entry = acceptedEdit(std::move(codes), text, weight);
    if (!entry || !isValidIndex(index, size())) return false;
    m_entries[index] = std::move(*entry);
    entriesEdited();
    return true;
}

bool User1Dict::removeAt(int index) {
    if (!isValidIndex(index, size())) return false;
    m_entries.erase(m_entries.begin() + index);
    // The layout refers to entries by position, so it must drop the same one as the list.
    m_layout.removeEntry(static_cast<std::size_t>(index));
    entriesEdited();
    return true;
}

User1ImportResult User1Dict::importFromFile(const Path& path) {
    const FileContent file = readWholeFile(path);
    // A missing file and an empty one look alike here, and both count as one failure.
    if (file.bytes.empty()) return {.failed = 1};
    const std::optional<DecodedText> text = decodeText(file.bytes, Utf8Bytes::WellFormed);
    if (!text) {
        user1Log("User1Dict::importFromFile: unknown encoding rejected");
        return {.failed = 1, .unknownEncoding = true};
    }
    const std::string content = normalizeUser1File(text->text);

    User1ImportResult result{.format = detectImportFormat(content)};
    if (result.format == User1ImportFormat::StrokeList) {
        user1Log("User1Dict::importFromFile: stroke dict rejected");
        result.strokeRejected = true;
        return result;
    }
    std::vector<User1Entry> imported;
    if (result.format == User1ImportFormat::Native) {
        // Takes only the entries; the layout of the imported file is dropped and this dictionary
        // keeps its own.
        imported = readUser1File(content).entries;
    } else {
        result.failed = readUser1List(content, result.format, imported);
    }
    addOrMerge(std::move(imported), result);
    user1Log("User1Dict::importFromFile: fmt=%d, %d added, %d merged, %d skipped, %d failed",
             static_cast<int>(result.format), result.added, result.merged, result.skipped,
             result.failed);
    return result;
}

void User1Dict::addOrMerge(std::vector<User1Entry> imported, User1ImportResult& result) {
    std::unordered_map<std::string, std::size_t> firstWithText;
    for (std::size_t index = 0; index < size(); ++index) {
        // try_emplace keeps the first position when several entries share a text, so imported
        // codes go to the earliest.
        firstWithText.try_emplace(m_entries[index].text, index);
    }
    for (User1Entry& entry : imported) {
        // size() is the position the entry will have if it is appended. A later import line with
        // the same text therefore merges into the one just added.
        const auto [known, isNew] = firstWithText.try_emplace(entry.text, size());
        if (isNew) {
            m_entries.push_back(std::move(entry));
            ++result.added;
        } else {
            ++(mergeCodes(m_entries[known->second], entry.codes) ? result.merged : result.skipped);
        }
    }
    // One rebuild serves the whole import, and an import that brought nothing new does not mark
    // the dictionary as edited.
    if (result.added + result.merged > 0) entriesEdited();
}

}  // namespace zavu
