#include "lexicon/index_image.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <cstring>
#include <limits>

namespace zavu {
namespace {

// Raise it with any change to the layout or to the keys, so that older images are not used.
constexpr std::uint64_t kImageVersion = 3;

// The image is this, the keys, the character keys, the slots, the keys' entries and their texts.
struct Header {
    std::uint64_t checksum = 0;  // Of the dictionary's entries and of all that follows.
    std::uint32_t keyCount = 0;
    std::uint32_t characterKeyCount = 0;
    std::uint32_t slotCount = 0;
    std::uint32_t postingCount = 0;

    std::size_t keyAt(std::size_t position) const {
        return sizeof(Header) + position * sizeof(IndexKey);
    }
    std::size_t slotsAt() const { return keyAt(keyCount + characterKeyCount); }
    std::size_t postingsAt() const { return slotsAt() + slotCount * sizeof(std::uint32_t); }
    std::size_t textsAt() const { return postingsAt() + postingCount * sizeof(EntryIndex); }
};

// It reads every page of the dictionary, which also spares the first keys their page faults.
std::uint64_t checksumOf(std::string_view image, std::span<const DictEntry> entries) {
    const std::string_view records(reinterpret_cast<const char*>(entries.data()),
                                   entries.size_bytes());
    const auto add = [](std::uint64_t sum, std::uint64_t word) {
        return std::rotl(sum + word, 29) * 5;
    };
    // Four sums of interleaved words, since each step of one sum waits for the step before.
    std::uint64_t a = kImageVersion, b = a + 1, c = a + 2, d = a + 3;
    for (std::string_view bytes : {records, image.substr(sizeof(Header::checksum))}) {
        a = add(a, bytes.size());
        for (std::uint64_t words[4]; bytes.size() >= sizeof words;
             bytes.remove_prefix(sizeof words)) {
            std::memcpy(words, bytes.data(), sizeof words);
            a = add(a, words[0]);
            b = add(b, words[1]);
            c = add(c, words[2]);
            d = add(d, words[3]);
        }
        for (const char byte : bytes) a = add(a, static_cast<unsigned char>(byte));
    }
    return add(add(add(a, b), c), d);
}

template <typename Value>
Value valueAt(std::string_view image, std::size_t offset) {
    Value value;
    std::memcpy(&value, image.data() + offset, sizeof value);
    return value;
}

template <typename Value>
void putValue(std::vector<char>& image, std::size_t offset, const Value& value) {
    std::memcpy(image.data() + offset, &value, sizeof value);
}

// zhong1; hua1r gives huar1, and a marker letter is dropped.
void appendSingleSyllableKey(std::string& key, const DictEntry& entry) {
    const std::string code = lowerAscii(entry.syllableCode(0));
    if (code.size() < 2 || !isMarkerLetter(code.back())) {
        key += code;
    } else if (code.back() == 'r') {
        key += toneless(code);
        std::ranges::copy_if(code, std::back_inserter(key), isToneDigit);
    } else {
        key += code;
        if (lastTone(code) != 0 || entry.hasMarkerLetter()) key.pop_back();
    }
}

// zhongguo: no digits, and no marker letters but the erhua r.
void appendJoinedKey(std::string& key, const DictEntry& entry) {
    const bool hasMarker = entry.hasMarkerLetter();
    for (int i = 0; i < entry.numSyllables(); ++i) {
        const std::string_view code = entry.syllableCode(i);
        const std::size_t start = key.size();
        for (const char c : code) {
            if (!isAsciiDigit(c)) key += lowerAscii(c);
        }
        const std::size_t letters = key.size() - start;
        const bool followsDigit = letters < code.size() && !isAsciiDigit(code.back());
        if ((hasMarker || followsDigit) && letters > 1 && key.back() != 'r' &&
            isMarkerLetter(key.back())) {
            key.pop_back();
        }
    }
}

void appendInitials(std::string& key, const DictEntry& entry) {
    for (int i = 0; i < entry.numSyllables(); ++i) key += entry.syllableCode(i).substr(0, 1);
}

// The letters of a syllable code that tonelessEquals compares.
std::size_t spellingLength(std::string_view code) {
    return static_cast<std::size_t>(
        std::ranges::count_if(code, [](char c) { return !endsSyllable(c); }));
}

// Bytes from `offset` on as a number that orders as they do.
template <typename Number>
Number orderOfBytes(std::string_view text, std::size_t offset) {
    Number order = 0;
    for (std::size_t i = offset; i < offset + sizeof order; ++i) {
        order = order << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    }
    return order;
}

// Files every entry under its keys, sorts the filings, and makes a key of each run of them.
class ImageBuilder {
public:
    explicit ImageBuilder(std::span<const DictEntry> entries) : m_entries(entries) {
        m_filings.reserve(entries.size() * 2);
        for (std::size_t i = 0; i < entries.size(); ++i)
            add(entries[i], static_cast<EntryIndex>(i));
        std::ranges::sort(m_filings, [this](const Filing& a, const Filing& b) {
            const auto order = compareKeys(a, b);
            return order != 0 ? order < 0 : a.entry < b.entry;
        });
    }

    std::vector<char> build() const {
        Header header{.postingCount = static_cast<std::uint32_t>(m_filings.size())};
        std::size_t textBytes = 0;
        forEachKey([&](Run run) {
            ++header.keyCount;
            header.characterKeyCount += hasCharacter(run);
            textBytes += run.front().length;
        });
        // At least a third of the slots stays free.
        header.slotCount = std::bit_ceil(header.keyCount * 3 / 2 + 2);

        std::vector<char> image(header.textsAt() + textBytes);
        putValue(image, 0, header);
        writeKeys(image, header);
        sealImage(image, m_entries);
        return image;
    }

private:
    // One entry under one key, whose first bytes stand here to settle nearly every comparison.
    struct Filing {
        std::uint64_t head;
        std::uint32_t tail;
        EntryIndex entry;
        std::uint32_t textOffset;
        std::uint8_t length;
        std::uint8_t syllables;
    };
    using Run = std::span<const Filing>;

    static bool hasCharacter(Run run) { return std::ranges::count(run, 1, &Filing::syllables) > 0; }

    void add(const DictEntry& entry, EntryIndex index) {
        if (entry.isWithheld()) return;
        file(entry, index, "",
             entry.numSyllables() == 1 ? appendSingleSyllableKey : appendJoinedKey);
        // Its initials would offer it among the words that they abbreviate.
        if (!entry.isMadeByRule()) file(entry, index, kAbbrPrefix, appendInitials);
    }

    void file(const DictEntry& entry, EntryIndex index, std::string_view prefix,
              void (*appendKey)(std::string&, const DictEntry&)) {
        const std::size_t start = m_texts.size();
        appendKey(m_texts.append(prefix), entry);
        const std::string_view key = std::string_view(m_texts).substr(start);
        if (key == prefix) return;
        m_filings.push_back({.head = orderOfBytes<std::uint64_t>(key, 0),
                             .tail = orderOfBytes<std::uint32_t>(key, sizeof(Filing::head)),
                             .entry = index,
                             .textOffset = static_cast<std::uint32_t>(start),
                             .length = static_cast<std::uint8_t>(key.size()),
                             .syllables = static_cast<std::uint8_t>(entry.numSyllables())});
    }

    std::string_view textOf(const Filing& filing) const {
        return {m_texts.data() + filing.textOffset, filing.length};
    }

    std::strong_ordering compareKeys(const Filing& a, const Filing& b) const {
        if (a.head != b.head) return a.head <=> b.head;
        if (a.tail != b.tail) return a.tail <=> b.tail;
        const bool whollyCompared = std::max(a.length, b.length) <= sizeof a.head + sizeof a.tail;
        return whollyCompared ? std::strong_ordering::equal : textOf(a) <=> textOf(b);
    }

    template <typename Visit>
    void forEachKey(Visit visit) const {
        for (auto first = m_filings.begin(); first != m_filings.end();) {
            const auto last = std::find_if(first + 1, m_filings.end(), [&](const Filing& filing) {
                return compareKeys(*first, filing) != 0;
            });
            visit(Run(first, last));
            first = last;
        }
    }

    IndexKey::Fields summaryOf(Run run) const {
        IndexKey::Fields key{.entryCount = static_cast<std::uint32_t>(run.size()),
                             .length = run.front().length};
        for (const Filing& filing : run) {
            const DictEntry& entry = m_entries[static_cast<std::size_t>(filing.entry)];
            key.highestFrequency = std::max(key.highestFrequency, entry.frequency());
            key.fewestSyllables = std::min(key.fewestSyllables, filing.syllables);
            key.mostSyllables = std::max(key.mostSyllables, filing.syllables);
            const int measured = std::min<int>(entry.numSyllables(), IndexKey::kMeasuredSyllables);
            for (int i = 0; i < measured; ++i) {
                key.syllableLengths[static_cast<std::size_t>(i)] |=
                    IndexKey::lengthBit(spellingLength(entry.syllableCode(i)));
            }
        }
        return key;
    }

    void writeKeys(std::vector<char>& image, const Header& header) const {
        std::uint32_t keys = 0;
        std::uint32_t characterKeys = 0;
        std::size_t nextPosting = header.postingsAt();
        std::size_t nextText = header.textsAt();
        forEachKey([&](Run run) {
            IndexKey::Fields key = summaryOf(run);
            const auto place = [&](std::size_t offset) {
                key.textDistance = static_cast<std::uint32_t>(nextText - offset);
                key.entriesDistance = static_cast<std::uint32_t>(nextPosting - offset);
                putValue(image, offset, key);
            };
            place(header.keyAt(keys++));
            if (hasCharacter(run)) place(header.keyAt(header.keyCount + characterKeys++));

            const std::string_view text = textOf(run.front());
            putValue(image, freeSlotFor(text, {image.data(), image.size()}, header), keys);
            nextText += text.copy(image.data() + nextText, text.size());
            for (const Filing& filing : run) {
                putValue(image, nextPosting, filing.entry);
                nextPosting += sizeof filing.entry;
            }
        });
    }

    static std::size_t freeSlotFor(std::string_view key, std::string_view image,
                                   const Header& header) {
        for (std::uint32_t slot = hashOfKey(key);; ++slot) {
            const std::size_t offset =
                header.slotsAt() + (slot & (header.slotCount - 1)) * sizeof slot;
            if (valueAt<std::uint32_t>(image, offset) == 0) return offset;
        }
    }

    std::span<const DictEntry> m_entries;
    std::vector<Filing> m_filings;
    std::string m_texts;
};

// Whether every count and distance in the image stays inside it and inside the dictionary. A
// checksum only tells damage, and anyone can write a file with a fitting one. Each section is read
// once, front to back, so that the check costs a fraction of the checksum.
class ImageCheck {
public:
    static bool holds(std::string_view image, std::size_t entryCount) {
        if (image.size() < sizeof(Header)) return false;
        const ImageCheck check(image, entryCount);
        return check.sectionsFit() && check.slotsEnd() && check.keysPointInside() &&
               check.entriesExist();
    }

private:
    ImageCheck(std::string_view image, std::size_t entryCount)
        : m_image(image), m_header(valueAt<Header>(image, 0)), m_entryCount(entryCount) {}

    // In 64 bits, so that no count can wrap an offset round in a 32-bit program. From then on the
    // header's offsets are those of bytes inside the image.
    bool sectionsFit() const {
        const std::uint64_t keys = std::uint64_t{m_header.keyCount} + m_header.characterKeyCount;
        const std::uint64_t size = sizeof(Header) + keys * sizeof(IndexKey) +
                                   std::uint64_t{m_header.slotCount} * sizeof(std::uint32_t) +
                                   std::uint64_t{m_header.postingCount} * sizeof(EntryIndex);
        return size <= m_image.size();
    }

    // A search probes from the slot of its key onwards until it meets its key or an empty slot.
    bool slotsEnd() const {
        const auto slots = sectionOf<std::uint32_t>(m_header.slotsAt(), m_header.slotCount);
        const std::uint32_t keys = m_header.keyCount;
        return std::has_single_bit(m_header.slotCount) &&
               std::ranges::find(slots, 0u) != slots.end() &&
               !anyOf(slots, [keys](std::uint32_t slot) { return slot > keys; });
    }

    // The text of each key inside the image, and its entries inside the section of entries.
    bool keysPointInside() const {
        const auto keys = sectionOf<IndexKey::Fields>(
            m_header.keyAt(0), std::size_t{m_header.keyCount} + m_header.characterKeyCount);
        const std::uint64_t postingsAt = m_header.postingsAt();
        const std::uint64_t postingsSize = m_header.textsAt() - postingsAt;
        std::uint64_t offset = m_header.keyAt(0);
        bool outside = false;
        for (const IndexKey::Fields& key : keys) {
            // Wraps round below the postings, far beyond their size.
            const std::uint64_t entriesAt = offset + key.entriesDistance - postingsAt;
            outside |= entriesAt > postingsSize || entriesAt % sizeof(EntryIndex) != 0;
            outside |=
                entriesAt + std::uint64_t{key.entryCount} * sizeof(EntryIndex) > postingsSize;
            outside |= offset + key.textDistance + key.length > m_image.size();
            offset += sizeof(IndexKey);
        }
        return !outside;
    }

    bool entriesExist() const {
        const auto entries = sectionOf<std::uint32_t>(m_header.postingsAt(), m_header.postingCount);
        // Read unsigned, a negative number is beyond any count.
        const auto count = static_cast<std::uint32_t>(
            std::min<std::size_t>(m_entryCount, std::numeric_limits<EntryIndex>::max()));
        return !anyOf(entries, [count](std::uint32_t entry) { return entry >= count; });
    }

    // Whether the test holds for any of the values. The test must not branch, so that the compiler
    // can make it test a block of values at once.
    template <typename Test>
    static bool anyOf(std::span<const std::uint32_t> values, Test test) {
        constexpr std::size_t kBlock = 16;
        std::uint32_t holds = 0;
        std::size_t i = 0;
        for (; i + kBlock <= values.size(); i += kBlock) {
            for (std::size_t j = 0; j < kBlock; ++j) holds |= test(values[i + j]);
        }
        for (; i < values.size(); ++i) holds |= test(values[i]);
        return holds != 0;
    }

    // Whatever the counts, each section begins at a multiple of four bytes.
    template <typename Value>
    std::span<const Value> sectionOf(std::size_t offset, std::size_t count) const {
        return {reinterpret_cast<const Value*>(m_image.data() + offset), count};
    }

    std::string_view m_image;
    Header m_header;
    std::size_t m_entryCount;
};

}  // namespace

std::vector<char> build_index(std::span<const DictEntry> entries) {
    return ImageBuilder(entries).build();
}

void sealImage(std::span<char> image, std::span<const DictEntry> entries) {
    if (image.size() < sizeof(Header)) return;
    const std::uint64_t checksum = checksumOf({image.data(), image.size()}, entries);
    std::memcpy(image.data(), &checksum, sizeof checksum);
}

bool isImageOf(std::string_view image, std::span<const DictEntry> entries) {
    return image.size() >= sizeof(Header) &&
           valueAt<Header>(image, 0).checksum == checksumOf(image, entries) &&
           ImageCheck::holds(image, entries.size());
}

IndexTables tablesOfImage(std::string_view image) {
    const auto header = valueAt<Header>(image, 0);
    const auto* keys = reinterpret_cast<const IndexKey*>(image.data() + header.keyAt(0));
    const auto* slots = reinterpret_cast<const std::uint32_t*>(image.data() + header.slotsAt());
    return {.sortedKeys = {keys, header.keyCount},
            .characterKeys = {keys + header.keyCount, header.characterKeyCount},
            .slots = {slots, header.slotCount}};
}

}  // namespace zavu
