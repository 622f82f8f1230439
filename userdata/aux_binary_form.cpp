#include <algorithm>
#include <cstdint>
#include <optional>

#include "userdata/aux_formats.h"
#include "userdata/dict_log.h"

namespace zavu {
namespace {

constexpr std::string_view kMagic = "QLUX";
constexpr std::uint16_t kVersion = 1;
constexpr std::uint32_t kHeaderBytes = 32;
constexpr std::size_t kUsedHeaderBytes = 16;
constexpr std::size_t kNumberBytes = 7;  // Frequency, kind and number.
constexpr std::size_t kSmallestEntryBytes = 4 * sizeof(std::uint16_t) + kNumberBytes;
constexpr std::size_t kMaxTextBytes = 0xFFFF;

template <typename Unsigned>
void appendLittleEndian(std::string& bytes, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) bytes += static_cast<char>(value >> (8 * i));
}

// The caller has made sure that the bytes are there.
template <typename Unsigned>
Unsigned takeLittleEndian(std::string_view& bytes) {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        value |= Unsigned{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    bytes.remove_prefix(sizeof(Unsigned));
    return value;
}

bool takeText(std::string_view& bytes, std::string_view& text) {
    if (bytes.size() < sizeof(std::uint16_t)) return false;
    const auto length = takeLittleEndian<std::uint16_t>(bytes);
    if (bytes.size() < length) return false;
    text = bytes.substr(0, length);
    bytes.remove_prefix(length);
    return true;
}

std::optional<AuxEntry> takeEntry(std::string_view& bytes, std::uint32_t index) {
    AuxEntry entry;
    for (std::string_view* text : {&entry.code, &entry.code2, &entry.chars, &entry.reading}) {
        if (takeText(bytes, *text)) continue;
        auxLog("AuxDict::loadBinary: truncated at entry %u", index);
        return std::nullopt;
    }
    if (bytes.size() < kNumberBytes) return std::nullopt;
    entry.frequency = static_cast<int>(takeLittleEndian<std::uint32_t>(bytes));
    entry.kind = static_cast<char>(takeLittleEndian<std::uint8_t>(bytes));
    entry.number = takeLittleEndian<std::uint16_t>(bytes);
    entry.reading = normalizeReading(entry.reading);
    return entry;
}

void appendEntry(std::string& bytes, const AuxEntry& entry) {
    for (const std::string_view whole : {entry.code, entry.code2, entry.chars, entry.reading}) {
        const std::string_view text = whole.substr(0, kMaxTextBytes);
        appendLittleEndian(bytes, static_cast<std::uint16_t>(text.size()));
        bytes += text;
    }
    appendLittleEndian(bytes, static_cast<std::uint32_t>(std::max(entry.frequency, 0)));
    bytes += entry.kind;
    appendLittleEndian(bytes, static_cast<std::uint16_t>(std::max(entry.number, 0)));
}

}  // namespace

bool isAuxBinary(std::string_view bytes) {
    return bytes.starts_with(kMagic);
}

bool readAuxBinary(std::string_view bytes, AuxEntryTable& entries) {
    if (bytes.size() < kUsedHeaderBytes) return false;
    std::string_view header = bytes.substr(kMagic.size());
    const auto version = takeLittleEndian<std::uint16_t>(header);
    header.remove_prefix(sizeof(std::uint16_t));  // Reserved.
    const auto count = takeLittleEndian<std::uint32_t>(header);
    const auto dataOffset = takeLittleEndian<std::uint32_t>(header);
    if (version != kVersion || dataOffset > bytes.size()) {
        auxLog("AuxDict::loadBinary: bad header version=%d dataOff=%d", version,
               static_cast<int>(dataOffset));
        return false;
    }

    std::string_view data = bytes.substr(dataOffset);
    const std::size_t possible = std::min<std::size_t>(count, data.size() / kSmallestEntryBytes);
    entries.reserve(possible, data.size() - possible * kSmallestEntryBytes);
    for (std::uint32_t index = 0; index < count; ++index) {
        const std::optional<AuxEntry> entry = takeEntry(data, index);
        if (!entry) return false;
        if (entry->isUsable()) entries.append(*entry);
    }
    auxLog("AuxDict::loadBinary: %zu entries", entries.size());
    return true;
}

std::string writeAuxBinary(const AuxEntryTable& entries) {
    std::string bytes(kMagic);
    appendLittleEndian(bytes, kVersion);
    appendLittleEndian(bytes, std::uint16_t{0});
    appendLittleEndian(bytes, static_cast<std::uint32_t>(entries.size()));
    appendLittleEndian(bytes, kHeaderBytes);
    bytes.resize(kHeaderBytes);
    for (std::size_t i = 0; i < entries.size(); ++i) appendEntry(bytes, entries[i]);
    return bytes;
}

}  // namespace zavu
