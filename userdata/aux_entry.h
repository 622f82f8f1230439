#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace zavu {

// One entry of an auxiliary dictionary. The texts are views that last until the dictionary is next
// changed or loaded.
struct AuxEntry {
    // Left out of the list for short codes that hold no syllable.
    static constexpr char kKindF = 'F';

    std::string_view code;
    std::string_view code2;
    std::string_view chars;
    std::string_view reading;
    int frequency = 0;
    char kind = 0;   // 0, kKindF, or a digit: then the code is strokes and `number` their count.
    int number = 0;  // 0 for none.

    bool isUsable() const { return !code.empty() && !chars.empty(); }
    bool hasDigitKind() const { return isAsciiDigit(kind); }
    bool operator==(const AuxEntry&) const = default;
};

// The entries with all their texts in one block: tens of thousands are loaded into every
// application that the user types in.
class AuxEntryTable {
public:
    std::size_t size() const { return m_records.size(); }
    AuxEntry operator[](std::size_t position) const;

    void reserve(std::size_t entries, std::size_t textBytes);
    // These two put the codes in lower case. The entry must not be a view into this table.
    void append(const AuxEntry& entry) { m_records.push_back(store(entry)); }
    void replace(std::size_t position, const AuxEntry& entry) {
        m_records[position] = store(entry);
    }
    void erase(std::size_t position);

private:
    struct Record {
        std::array<std::uint32_t, 5> bounds;  // Of the four texts, which lie back to back.
        int frequency;
        int number;
        char kind;
    };

    Record store(const AuxEntry& entry);

    std::string m_text;
    std::vector<Record> m_records;
};

// Without enclosing quotes and blanks; empty for an empty pair of brackets.
std::string_view normalizeReading(std::string_view reading);

}  // namespace zavu
