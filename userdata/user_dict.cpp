#include "userdata/user_dict.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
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

// What the reader takes from a line: at least two TABs, after which come the frequency and the day.
struct EntryLine {
    std::string_view pinyin;
    std::string_view word;
    std::string_view frequency;  // The fields the numbers are read from.
    std::optional<std::string_view> day;
};

std::optional<EntryLine> readEntryLine(std::string_view line) {
    EntryLine fields{.pinyin = takeField(line, '\t')};
    if (!isOneOf('\t', line)) return std::nullopt;
    fields.word = takeField(line, '\t');
    const bool hasDay = isOneOf('\t', line);
    fields.frequency = takeField(line, '\t');
    if (hasDay) fields.day = takeField(line, '\t');
    return fields;
}

UserDictEntry entryOf(const EntryLine& line) {
    return {std::string(line.word), std::string(line.pinyin),
            parseInteger<std::uint32_t>(line.frequency),
            parseInteger<std::uint32_t>(line.day.value_or(""))};
}

// Where the number that the reader takes stands in its field: after blanks, a sign and digits.
std::string_view numberIn(std::string_view field) {
    const std::size_t start = std::min(field.find_first_not_of(" \n\v\f\r"), field.size());
    std::size_t end = start;
    if (end < field.size() && isOneOf(field[end], "+-")) ++end;
    while (end < field.size() && isAsciiDigit(field[end])) ++end;
    return field.substr(start, end - start);
}

// Appends the text from `from` up to the number of `field`, then the number, which keeps its
// digits when it reads as the value already; gives where the text goes on.
const char* putNumber(std::string& out, const char* from, std::string_view field,
                      std::uint32_t value) {
    const std::string_view number = numberIn(field);
    out.append(from, number.data());
    if (parseInteger<std::uint32_t>(number) == value) {
        out += number;
    } else {
        appendNumber(out, value);
    }
    return number.data() + number.size();
}

void appendNewLine(std::string& out, const UserDictEntry& entry) {
    out.append(entry.pinyin) += '\t';
    out.append(entry.word) += '\t';
    appendNumber(out, entry.frequency);
    out += '\t';
    appendNumber(out, entry.lastUsedDay);
}

// A line the program changed keeps every byte but those of the numbers it changed, and what
// follows its last field; a new day goes after it when the line had none.
void appendLine(std::string& out, const UserDictEntry& entry, std::string_view line) {
    const std::optional<EntryLine> read = readEntryLine(line);
    if (!read || read->pinyin != entry.pinyin || read->word != entry.word) {
        appendNewLine(out, entry);
        return;
    }
    const char* rest = putNumber(out, line.data(), read->frequency, entry.frequency);
    if (read->day) rest = putNumber(out, rest, *read->day, entry.lastUsedDay);
    out.append(rest, line.data() + line.size());
    if (!read->day && entry.lastUsedDay != 0) {
        out += '\t';
        appendNumber(out, entry.lastUsedDay);
    }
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
    for (std::string_view rest = m_lines.read(bytes); !rest.empty();) {
        // Byte-order marks at the start of any line, as where files were joined, are none of its
        // key: one that a save put at the start of the file would be lost there.
        const std::string_view line = withoutByteOrderMarks(takeLine(rest).text);
        const std::optional<EntryLine> read = readEntryLine(line);
        if (!read) continue;
        m_entries.push_back(entryOf(*read));
        m_lines.entryTaken(line);
    }
    m_index.rebuild();
    return true;
}

std::string user_dict::serialize(const Path&) const {
    return m_lines.write(
        [this](std::string& out, std::size_t index, std::optional<std::string_view> line) {
            if (line) {
                appendLine(out, m_entries[index], *line);
            } else {
                appendNewLine(out, m_entries[index]);
            }
        });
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
        m_lines.entryAdded();
        m_index.entryAppended();
    }
    const std::size_t changed = position == UserDictIndex::kNone ? size() - 1 : position;
    m_lines.entryChanged(changed);
    UserDictEntry& entry = m_entries[changed];
    entry.frequency = raised(entry.frequency);
    entry.lastUsedDay = learned.lastUsedDay;
    m_index.frequenciesChanged();
}

bool user_dict::remove(std::string_view pinyin, std::string_view word) {
    return changeFile([this, pinyin = std::string(pinyin), word = std::string(word)] {
        const bool removed = m_lines.eraseIf(m_entries, [&](const UserDictEntry& entry) {
            return entry.word == word && sameButForTonesAndCase(entry.pinyin, pinyin);
        }) > 0;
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
    const bool removed = m_lines.eraseIf(m_entries, [&](const UserDictEntry& entry) -> bool {
        return doomed[&entry - m_entries.data()];
    }) > 0;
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
        for (std::size_t i = 0; i < size(); ++i) {
            UserDictEntry& entry = m_entries[i];
            if (entry.frequency <= kDecayFloor) continue;
            entry.frequency =
                kDecayFloor + static_cast<std::uint32_t>((entry.frequency - kDecayFloor) * factor);
            m_lines.entryChanged(i);
        }
        m_index.frequenciesChanged();
        return true;
    });
}

}  // namespace zavu
