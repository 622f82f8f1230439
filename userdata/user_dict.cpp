#include "userdata/user_dict.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <ranges>
#include <utility>

#include "base/log.h"
#include "base/system.h"
#include "lexicon/syllable_code.h"
#include "userdata/keep_best.h"
#include "userdata/text_lines.h"

namespace zavu {
namespace {

constexpr std::uint32_t kDecayFloor = 88;
constexpr std::size_t kMaxDisplayBytes = 255;
constexpr std::size_t kTypicalLineBytes = 32;

// Rare words climb fastest.
std::uint32_t raised(std::uint32_t frequency) {
    if (frequency == std::numeric_limits<std::uint32_t>::max()) return frequency;
    return frequency + (frequency <= 40 ? 3 : frequency <= 100 ? 2 : 1);
}

bool sameButForTonesAndCase(std::string_view a, std::string_view b) {
    constexpr auto kNormalized = std::views::filter([](char c) { return !endsSyllable(c); }) |
                                 std::views::transform([](char c) { return lowerAscii(c); });
    return std::ranges::equal(a | kNormalized, b | kNormalized);
}

template <typename Accept>
user_dict::Matches mostFrequentOf(const std::vector<UserDictEntry>& entries,
                                  std::span<const UserDictIndex::Key> keys, std::size_t limit,
                                  Accept accept) {
    user_dict::Matches matches;
    for (const UserDictIndex::Key& key : keys) {
        if (accept(entries[key.position])) matches.push_back(&entries[key.position]);
    }
    keepBest(matches, limit, UserDictIndex::moreFrequent);
    return matches;
}

void appendNumber(std::string& text, std::uint32_t number) {
    char digits[std::numeric_limits<std::uint32_t>::digits10 + 1];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

user_dict::~user_dict() {
    saveKeptChangesAtExit();
}

bool user_dict::load(const Path& path) {
    loadFile(path);
    return true;
}

bool user_dict::parse(std::string_view bytes) {
    m_entries.clear();
    m_entries.reserve(bytes.size() / kTypicalLineBytes);
    for (std::string_view rest = bytes; !rest.empty();) {
        // Byte-order marks at the start of any line, as where files were joined, are none of its
        // key: one that a save put at the start of the file would be lost there.
        std::string_view line = withoutByteOrderMarks(takeLine(rest).text);
        const std::string_view pinyin = takeField(line, '\t');
        if (!isOneOf('\t', line)) continue;
        const std::string_view word = takeField(line, '\t');
        const auto frequency = parseInteger<std::uint32_t>(takeField(line, '\t'));
        const auto day = parseInteger<std::uint32_t>(takeField(line, '\t'));
        m_entries.push_back({std::string(word), std::string(pinyin), frequency, day});
    }
    m_index.rebuild();
    return true;
}

std::string user_dict::serialize(const Path&) const {
    std::string text;
    text.reserve(m_entries.size() * kTypicalLineBytes);
    for (const UserDictEntry& entry : m_entries) {
        text.append(entry.pinyin) += '\t';
        text.append(entry.word) += '\t';
        appendNumber(text, entry.frequency);
        text += '\t';
        appendNumber(text, entry.lastUsedDay);
        text += '\n';
    }
    return text;
}

void user_dict::onWriteFailed(const Path& target, unsigned long error) const {
    debugLog("user_dict::save FAILED path=%s err=%lu", pathText(target).c_str(), error);
}

user_dict::Matches user_dict::lookup(std::string_view query, std::size_t limit) const {
    const std::string letters = UserDictIndex::lettersOf(query);
    return mostFrequentOf(
        m_entries, m_index.keysEqualTo(letters), limit,
        [&](const UserDictEntry& entry) { return letters == query || entry.pinyin == query; });
}

user_dict::Matches user_dict::lookupPrefix(std::string_view prefix, std::size_t limit) const {
    if (prefix.empty()) {
        const auto all = mostFrequent(limit);
        return {all.begin(), all.end()};
    }
    const std::string letters = UserDictIndex::lettersOf(prefix);
    return mostFrequentOf(m_entries, m_index.keysBeginningWith(letters), limit,
                          [&](const UserDictEntry& entry) {
                              return letters == prefix || entry.pinyin.starts_with(prefix);
                          });
}

std::span<const UserDictEntry* const> user_dict::mostFrequent(std::size_t limit) const {
    return m_index.byFrequency().first(std::min(limit, size()));
}

bool user_dict::hasWord(std::string_view word) const {
    return m_index.findWord(word, [](const UserDictEntry&) { return true; }) !=
           UserDictIndex::kNone;
}

std::uint32_t user_dict::frequencyOf(std::string_view pinyin, std::string_view word) const {
    const int position = m_index.findWord(word, [&](const UserDictEntry& entry) {
        const bool alreadyNormal = tonelessEquals(pinyin, pinyin);
        return alreadyNormal ? entry.pinyin == pinyin
                             : sameButForTonesAndCase(entry.pinyin, pinyin);
    });
    return position == UserDictIndex::kNone ? 0 : m_entries[position].frequency;
}

void user_dict::learn(std::string_view pinyin, std::string_view word, std::uint32_t baseFrequency) {
    UserDictEntry learned{std::string(word), std::string(pinyin), baseFrequency, currentDay()};
    changeFile([this, learned = std::move(learned)] {
        strengthen(learned);
        return true;
    });
}

void user_dict::strengthen(const UserDictEntry& learned) {
    const int position = m_index.findWord(
        learned.word, [&](const UserDictEntry& entry) { return entry.pinyin == learned.pinyin; });
    if (position == UserDictIndex::kNone) {
        m_entries.push_back(learned);
        m_index.entryAppended();
    }
    UserDictEntry& entry =
        position == UserDictIndex::kNone ? m_entries.back() : m_entries[position];
    entry.frequency = raised(entry.frequency);
    entry.lastUsedDay = learned.lastUsedDay;
    m_index.frequenciesChanged();
}

bool user_dict::remove(std::string_view pinyin, std::string_view word) {
    return changeFile([this, pinyin = std::string(pinyin), word = std::string(word)] {
        const bool removed = std::erase_if(m_entries, [&](const UserDictEntry& entry) {
            return entry.word == word && sameButForTonesAndCase(entry.pinyin, pinyin);
        });
        if (removed) m_index.rebuild();
        return removed;
    });
}

std::vector<int> user_dict::oldestEntries(int count) const {
    std::vector<int> positions(size());
    std::iota(positions.begin(), positions.end(), 0);
    keepBest(positions, std::max(count, 0), [&](int a, int b) {
        return std::pair(m_entries[a].lastUsedDay, a) < std::pair(m_entries[b].lastUsedDay, b);
    });
    return positions;
}

std::vector<std::string> user_dict::displayList(int count) const {
    std::vector<std::string> lines;
    for (const int position : oldestEntries(count)) {
        const UserDictEntry& entry = m_entries[position];
        const std::string line = formatText("%s  %s  (频率:%u)", entry.pinyin.c_str(),
                                            entry.word.c_str(), entry.frequency);
        lines.emplace_back(utf8Prefix(line, kMaxDisplayBytes));
    }
    return lines;
}

int user_dict::removeIndexes(std::span<const int> positions) {
    std::vector<UserDictEntry> victims;
    for (const int position : positions) {
        if (isValidIndex(position, size())) victims.push_back(m_entries[position]);
    }
    if (!victims.empty()) {
        changeFile([this, victims = std::move(victims)] { return removeEntries(victims); });
    }
    return static_cast<int>(positions.size());
}

bool user_dict::removeEntries(std::span<const UserDictEntry> victims) {
    std::vector<bool> doomed(size());
    const auto doom = [&](const UserDictEntry& victim, auto matches) {
        const int position = m_index.findWord(victim.word, [&](const UserDictEntry& entry) {
            return !doomed[&entry - m_entries.data()] && matches(entry);
        });
        if (position != UserDictIndex::kNone) doomed[position] = true;
        return position != UserDictIndex::kNone;
    };
    for (const UserDictEntry& victim : victims) {
        if (doom(victim, [&](const UserDictEntry& entry) { return entry == victim; })) continue;
        // Another application has changed its numbers meanwhile.
        doom(victim, [&](const UserDictEntry& entry) { return entry.pinyin == victim.pinyin; });
    }
    const bool removed = std::erase_if(m_entries, [&](const UserDictEntry& entry) -> bool {
        return doomed[&entry - m_entries.data()];
    });
    m_index.rebuild();
    return removed;
}

std::uint32_t user_dict::topMinFrequency(double fraction) const {
    if (empty()) return 0;
    const auto count = static_cast<double>(size());
    const auto rank = static_cast<std::size_t>(std::clamp(std::ceil(count * fraction), 1.0, count));
    std::vector<std::uint32_t> frequencies(size());
    std::ranges::transform(m_entries, frequencies.begin(), &UserDictEntry::frequency);
    const auto ranked = frequencies.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::ranges::nth_element(frequencies, ranked, std::greater{});
    return *ranked;
}

void user_dict::decay(double factor) {
    changeFile([this, factor] {
        for (UserDictEntry& entry : m_entries) {
            if (entry.frequency <= kDecayFloor) continue;
            entry.frequency =
                kDecayFloor + static_cast<std::uint32_t>((entry.frequency - kDecayFloor) * factor);
        }
        m_index.frequenciesChanged();
        return true;
    });
}

}  // namespace zavu
