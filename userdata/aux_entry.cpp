#include "userdata/aux_entry.h"

namespace zavu {

AuxEntry AuxEntryTable::operator[](std::size_t position) const {
    const Record& record = m_records[position];
    const auto text = [&](std::size_t field) {
        return std::string_view(m_text.data() + record.bounds[field],
                                record.bounds[field + 1] - record.bounds[field]);
    };
    return {text(0), text(1), text(2), text(3), record.frequency, record.kind, record.number};
}

void AuxEntryTable::reserve(std::size_t entries, std::size_t textBytes) {
    m_records.reserve(entries);
    m_text.reserve(textBytes);
}

void AuxEntryTable::erase(std::size_t position) {
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(position));
}

AuxEntryTable::Record AuxEntryTable::store(const AuxEntry& entry) {
    const auto put = [&](std::string_view text) {
        return static_cast<std::uint32_t>(m_text.append(text).size());
    };
    const Record record{
        {put({}), put(entry.code), put(entry.code2), put(entry.chars), put(entry.reading)},
        entry.frequency,
        entry.number,
        entry.kind};
    for (auto i = record.bounds[0]; i < record.bounds[2]; ++i) m_text[i] = lowerAscii(m_text[i]);
    return record;
}

std::string_view normalizeReading(std::string_view reading) {
    if (reading.size() >= 2 && reading.starts_with('"') && reading.ends_with('"')) {
        reading = reading.substr(1, reading.size() - 2);
    }
    reading = trimBlanks(reading);
    return reading == "()" || reading == "（）" ? std::string_view{} : reading;
}

}  // namespace zavu
