/*
 * Converts text between UTF-8, UTF-16 units and the bytes of files, with small helpers for
 * splitting, trimming, parsing and formatting. UTF-8 is read through takeCodePoint, which turns
 * malformed input into U+FFFD; the checks for lossless input rely on that, converting there and
 * back and comparing. decodeText and encodeText are a pair, so a change in how one treats marks or
 * byte order needs its match in the other. No function here keeps state, and the string_views
 * returned point into the caller's text, which must outlive them.
 */
#include "base/text.h"

#include <cstdio>

namespace zavu {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstAstral = 0x10000;

constexpr bool isSurrogate(char32_t unit, char32_t block) {
    return unit >= block && unit < block + 0x400;
}

constexpr bool isScalarValue(char32_t c) {
    return c <= 0x10FFFF && !isSurrogate(c, kHighSurrogates) && !isSurrogate(c, kLowSurrogates);
}

constexpr bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Takes one character off the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
    // Indexed by sequence length: the least value that needs so many bytes. A smaller one is an
    // overlong form, such as C0 80 for NUL, and becomes U+FFFD.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstAstral};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = utf8SequenceLength(text.front());
    text.remove_prefix(1);
    // A stray continuation byte, or one from F8 up, is used up alone and gives one U+FFFD.
    if (length == 1) return lead < 0x80 ? lead : kReplacement;

    // Clears the length bits of the lead byte: for three bytes, 0x7F >> 3 leaves 0x0F, its four
    // payload bits.
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text for the next call: E4 41 gives U+FFFD
        // and then A.
        if (text.empty() || !isContinuation(text.front())) return kReplacement;
        c = c << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return c >= kSmallestOfLength[length] && isScalarValue(c) ? c : kReplacement;
}

}  // namespace

std::wstring toWide(std::string_view utf8) {
    std::wstring wide;
    // Enough for any input, as no sequence makes more units than it has bytes.
    wide.reserve(utf8.size());
    while (!utf8.empty()) {
        const char32_t c = takeCodePoint(utf8);
        if (c < kFirstAstral) {
            wide += static_cast<wchar_t>(c);
        } else {
            // The upper ten bits go into the first unit, the lower ten into the second: U+1F600
            // less 0x10000 is 0xF600, which gives D83D and DE00. The low ten bits of kFirstAstral
            // are zero, so the second unit needs no subtraction.
            wide += static_cast<wchar_t>(kHighSurrogates + ((c - kFirstAstral) >> 10));
            wide += static_cast<wchar_t>(kLowSurrogates + (c & 0x3FF));
        }
    }
    return wide;
}

std::string toUtf8(char32_t codePoint) {
    const char32_t c = isScalarValue(codePoint) ? codePoint : kReplacement;
    const auto lead = [c](unsigned mark, int shift) {
        return static_cast<char>(mark | c >> shift);
    };
    const auto tail = [c](int shift) { return static_cast<char>(0x80 | (c >> shift & 0x3F)); };
    if (c < 0x80) return {lead(0, 0)};
    if (c < 0x800) return {lead(0xC0, 6), tail(0)};
    if (c < kFirstAstral) return {lead(0xE0, 12), tail(6), tail(0)};
    return {lead(0xF0, 18), tail(12), tail(6), tail(0)};
}

std::string toUtf8(std::wstring_view utf16) {
    // NUL past the end lets the pair test look one unit ahead even when a high surrogate comes
    // last.
    const auto unitAt = [utf16](std::size_t i) {
        return i < utf16.size() ? static_cast<char32_t>(utf16[i]) : U'\0';
    };
    std::string text;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = unitAt(i);
        if (isSurrogate(c, kHighSurrogates) && isSurrogate(unitAt(i + 1), kLowSurrogates)) {
            c = kFirstAstral + ((c - kHighSurrogates) << 10) + (unitAt(++i) - kLowSurrogates);
        }
        // A surrogate without its partner arrives here as it is and is written as U+FFFD.
        text += toUtf8(c);
    }
    return text;
}

// Cuts by the lead byte alone and does not check the bytes after it. A sequence cut off at the end
// gives a shorter piece, so the step forward uses the size of the piece, not the length its lead
// promises.
std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        characters.push_back(text.substr(0, utf8SequenceLength(text.front())));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

// Agrees with the number of pieces from utf8Characters. A cut-off last sequence takes the index
// past the end, which only ends the loop.
std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += utf8SequenceLength(text[i])) ++count;
    return count;
}

// The byte at maxBytes is the first one left out; while it continues a character, the cut moves
// back. 61 E2 82 AC cut to three bytes gives just 61. The early return keeps that index in range.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && isContinuation(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
// The sizes are given because a NUL inside the literal would otherwise end the mark early.
constexpr std::string_view kUtf32Marks[] = {{"\xFF\xFE\0\0", 4}, {"\0\0\xFE\xFF", 4}};

// The mark of UTF-16 or UTF-32, as stray bytes at the start of a file may read too. UTF-32 little
// endian begins as UTF-16 little endian does.
bool beginsWithOtherMark(std::string_view bytes) {
    return bytes.starts_with(kUtf16LittleEndianMark) || bytes.starts_with(kUtf16BigEndianMark) ||
           bytes.starts_with(kUtf32Marks[1]);
}

constexpr bool hasMark(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

constexpr bool isBigEndian(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16BigEndian ||
           encoding == TextEncoding::Utf16BigEndianUnmarked;
}

// The byte order of UTF-16 without a mark: the one in which the NUL bytes are the high halves of
// units, when they are. A stray NUL in UTF-8, or a block of them where a write was cut off, is not
// that: too few, or as many on both sides.
std::optional<TextEncoding> unmarkedUtf16Order(std::string_view bytes) {
    // Every line end and TAB is one; a line of 15 Chinese characters is the least a file shows.
    constexpr std::size_t kUnitsPerNul = 16;
    std::size_t nulsAt[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') ++nulsAt[i % 2];
    }
    const std::size_t units = bytes.size() / 2;
    const bool bigEndian = nulsAt[0] > nulsAt[1];
    const std::size_t high = nulsAt[bigEndian ? 0 : 1];
    // For 61 00 0A 00 the counts are 0 and 2 over two units, so it is little endian. One NUL in 32
    // units is too few, since 16 < 32.
    if (high == nulsAt[bigEndian ? 1 : 0] || high * kUnitsPerNul < units) return std::nullopt;
    return bigEndian ? TextEncoding::Utf16BigEndianUnmarked
                     : TextEncoding::Utf16LittleEndianUnmarked;
}

// None when a unit is cut short or a surrogate has no partner, which no conversion could keep, or
// when a unit is NUL.
std::optional<std::string> decodeUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::wstring units(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    // NUL would survive the round trip below, so it needs a test of its own.
    if (contains(units, L'\0')) return std::nullopt;
    std::string text = toUtf8(units);
    // A lone surrogate comes back as the replacement character.
    if (toWide(text) != units) return std::nullopt;
    return text;
}

std::string utf16Units(std::string_view utf8, bool bigEndian) {
    const std::wstring units = toWide(utf8);
    std::string bytes;
    bytes.reserve(2 * units.size());
    for (const wchar_t unit : units) {
        const auto high = static_cast<char>(unit >> 8 & 0xFF);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::optional<DecodedText> asUtf8(std::string_view bytes, Utf8Bytes utf8) {
    // Holds for AsTheyAre too: that choice lets malformed bytes through, but not NUL.
    if (contains(bytes, '\0')) return std::nullopt;
    if (utf8 == Utf8Bytes::WellFormed && !isWellFormedUtf8(bytes)) return std::nullopt;
    return DecodedText{std::string(bytes), TextEncoding::Utf8};
}

}  // namespace

std::string_view withoutByteOrderMark(std::string_view text) {
    return text.starts_with(kUtf8Mark) ? text.substr(kUtf8Mark.size()) : text;
}

std::string_view withoutByteOrderMarks(std::string_view text) {
    while (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
    return text;
}

// An empty `rest` gives an empty line and stays empty, so a loop has to test for that itself, as
// withLineFeeds does.
TextLine takeLine(std::string_view& rest) {
    // Faster than find_first_of, which asks memchr about every byte.
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    const auto end = static_cast<std::size_t>(std::ranges::find_if(rest, isLineEnd) - rest.begin());
    // CR LF is tried first; otherwise its LF would count as a further, empty line.
    const std::size_t endLength = rest.substr(end).starts_with("\r\n") ? 2
                                  : end < rest.size()                  ? 1
                                                                       : 0;
    const TextLine line{rest.substr(0, end), rest.substr(end, endLength)};
    rest.remove_prefix(end + endLength);
    return line;
}

std::string withLineFeeds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const TextLine line = takeLine(text);
        result.append(line.text);
        // A last line without an end gets none, so "a\r\nb" becomes "a\nb".
        if (!line.end.empty()) result += '\n';
    }
    return result;
}

// A malformed sequence comes back as EF BF BD and so differs from the input. A real U+FFFD has
// those bytes already and passes.
bool isWellFormedUtf8(std::string_view text) {
    return toUtf8(toWide(text)) == text;
}

std::optional<DecodedText> decodeText(std::string_view bytes, Utf8Bytes utf8) {
    // So encodeText keeps bytes that would read as another encoding's mark.
    if (bytes.starts_with(kUtf8Mark) && beginsWithOtherMark(bytes.substr(kUtf8Mark.size()))) {
        return asUtf8(bytes.substr(kUtf8Mark.size()), utf8);
    }
    // Must come before the UTF-16 marks: FF FE 00 00 would otherwise be taken for little-endian
    // UTF-16 that starts with NUL.
    if (std::ranges::any_of(kUtf32Marks, [bytes](auto mark) { return bytes.starts_with(mark); })) {
        return std::nullopt;
    }
    std::optional<TextEncoding> encoding =
        bytes.starts_with(kUtf16LittleEndianMark)    ? TextEncoding::Utf16LittleEndian
        : bytes.starts_with(kUtf16BigEndianMark)     ? TextEncoding::Utf16BigEndian
        : bytes.find('\0') != std::string_view::npos ? unmarkedUtf16Order(bytes)
                                                     : std::nullopt;
    // Bytes with a NUL but no clear byte order also come this way, and asUtf8 refuses them.
    if (!encoding) return asUtf8(bytes, utf8);
    const std::size_t markSize = hasMark(*encoding) ? kUtf16LittleEndianMark.size() : 0;
    std::optional<std::string> text = decodeUtf16(bytes.substr(markSize), isBigEndian(*encoding));
    if (!text) return std::nullopt;
    return DecodedText{std::move(*text), *encoding};
}

std::string encodeText(std::string_view utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return beginsWithOtherMark(utf8) ? std::string(kUtf8Mark).append(utf8) : std::string(utf8);
    }
    const bool bigEndian = isBigEndian(encoding);
    std::string units = utf16Units(utf8, bigEndian);
    // The mark is left out only if decodeText would find the same byte order again. 2D 4E 87 65
    // has no NUL to show it, so the text goes behind a mark and reads back as Utf16LittleEndian.
    if (!hasMark(encoding) && (units.empty() || unmarkedUtf16Order(units) == encoding))
        return units;
    return std::string(bigEndian ? kUtf16BigEndianMark : kUtf16LittleEndianMark) + units;
}

std::string lowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = lowerAscii(c);
    return lowered;
}

std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// There is at least one field: an empty text gives one empty field, and "a,b," split at commas
// gives "a", "b" and "".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = text.find(separator);
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> splitBySpaces(std::string_view text) {
    // Only the space separates; a TAB stays inside its word.
    std::vector<std::string_view> words = split(text, ' ');
    std::erase(words, "");
    return words;
}

std::string join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses to find the first part, so an empty first part is still followed by a
        // separator.
        if (&part != parts.data()) text += separator;
        text += part;
    }
    return text;
}

// Works byte by byte, so `unwanted` has to be ASCII: the bytes of a longer character would be
// removed from other characters too.
std::string withoutChars(std::string_view text, std::string_view unwanted) {
    std::string kept(text);
    std::erase_if(kept, [unwanted](char c) { return isOneOf(c, unwanted); });
    return kept;
}

std::int64_t parseInt64(std::string_view text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // For a text of blanks only, the search gives npos; the minimum turns that into the whole
    // size, and the result is 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::int64_t value = 0;
    for (const char c : text) {
        if (!isAsciiDigit(c)) break;
        const int digit = c - '0';
        // Tests before multiplying, so nothing overflows. At 922337203685477580 a digit 7 still
        // fits and gives exactly kMax, while 8 stops at kMax, where further digits keep it.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    // The value is at most kMax, so negating it cannot overflow; the lowest result is -kMax.
    return negative ? -value : value;
}

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatTextV(format, arguments);
    va_end(arguments);
    return text;
}

std::string formatTextV(const char* format, std::va_list arguments) {
    std::va_list measuring;
    // Measuring uses up an argument list, so it gets a copy and the original is left for the
    // writing below.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);

    // A negative length reports a failed format, which gives an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The extra byte is for the final NUL, which lands on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

}  // namespace zavu
