#pragma once

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifdef __MINGW32__
#define ZAVU_PRINTF(formatAt) __attribute__((format(gnu_printf, formatAt, formatAt + 1)))
#else
#define ZAVU_PRINTF(formatAt) __attribute__((format(printf, formatAt, formatAt + 1)))
#endif

namespace zavu {

// Text is UTF-8 everywhere. A wide string holds UTF-16 units, on every platform, and exists only
// where Windows or a file format asks for one. Malformed input converts to U+FFFD.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);
std::string toUtf8(char32_t codePoint);
// Whether the bytes are UTF-8 that converts without a replacement, as a legacy code page does not.
bool isWellFormedUtf8(std::string_view text);

// Bytes of the UTF-8 sequence that `lead` begins; 1 for a byte that begins none.
constexpr std::size_t utf8SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0xC0 || byte >= 0xF8 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}
std::vector<std::string_view> utf8Characters(std::string_view text);
std::size_t utf8Length(std::string_view text);
// The longest beginning of at most `maxBytes` that does not end inside a character.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);
std::string_view withoutByteOrderMark(std::string_view text);
// Without any number of them, as where files were joined.
std::string_view withoutByteOrderMarks(std::string_view text);

// A line of a file that a person may edit ends at CR LF, LF or a lone CR, whatever the others do;
// the last one may have no end.
struct TextLine {
    std::string_view text;
    std::string_view end;  // Empty only for the last line.
};
// Takes the next line off the front of `rest`.
TextLine takeLine(std::string_view& rest);
// The text with every line end made LF.
std::string withLineFeeds(std::string_view text);

// The forms of text that files edited by hand come in. A UTF-16 file may begin with its byte-order
// mark, and so may a UTF-8 one. Without a mark UTF-16 shows itself by its NUL bytes, which every
// character below U+0100 (line ends, TABs, digits, Latin letters) has on one side.
enum class TextEncoding : std::uint8_t {
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
    Utf16LittleEndianUnmarked,
    Utf16BigEndianUnmarked,
};

struct DecodedText {
    std::string text;  // UTF-8. Only a UTF-16 file loses its byte-order mark.
    TextEncoding encoding = TextEncoding::Utf8;
};

enum class Utf8Bytes {
    AsTheyAre,   // For a file whose every byte is kept, whatever it means.
    WellFormed,  // Anything else, such as a legacy code page, is a text that cannot be read.
};

// The text a file holds. None for one that cannot be read without loss: UTF-32, UTF-16 cut short or
// with a lone surrogate, any text that holds NUL, or UTF-8 that is not well-formed when that is
// asked for. NUL bytes that do not plainly belong to UTF-16 are never text.
std::optional<DecodedText> decodeText(std::string_view bytes,
                                      Utf8Bytes utf8 = Utf8Bytes::AsTheyAre);
// The bytes of a file in that encoding; what decodeText gives back as it was. Text that would read
// as another encoding goes behind its own mark: UTF-8 that begins as a mark of UTF-16 would, and
// UTF-16 without a mark that has too few characters below U+0100 to show its byte order.
std::string encodeText(std::string_view utf8, TextEncoding encoding);

constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isAsciiLetter(char c) {
    return isAsciiLower(c) || isAsciiUpper(c);
}
constexpr char lowerAscii(char c) {
    return isAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string lowerAscii(std::string_view text);

// Unlike strchr, never true for NUL.
constexpr bool isOneOf(char c, std::string_view set) {
    return std::ranges::find(set, c) != set.end();
}

template <typename Range, typename Value>
constexpr bool contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Without leading and trailing spaces, TABs, CRs and LFs.
std::string_view trimBlanks(std::string_view text);
// Every field, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
// The space-separated words; never an empty one.
std::vector<std::string_view> splitBySpaces(std::string_view text);
std::string join(std::span<const std::string> parts, std::string_view separator = {});
std::string withoutChars(std::string_view text, std::string_view unwanted);

// A text of at most eight bytes as one number, for quick comparison: two texts that do not begin
// with NUL have the same number only when they are equal. Nothing for a longer text.
constexpr std::optional<std::uint64_t> packedText(std::string_view text) {
    if (text.size() > sizeof(std::uint64_t)) return std::nullopt;
    std::uint64_t packed = 0;
    for (const char c : text) packed = packed << 8 | static_cast<unsigned char>(c);
    return packed;
}

// Reads white space, a sign and digits as atoi does (0 without digits), but stops at the limits
// of the type instead of overflowing.
std::int64_t parseInt64(std::string_view text);
template <typename Int>
Int parseInteger(std::string_view text) {
    static_assert(sizeof(Int) < sizeof(std::int64_t));
    return static_cast<Int>(std::clamp<std::int64_t>(
        parseInt64(text), std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

std::string formatText(const char* format, ...) ZAVU_PRINTF(1);
std::string formatTextV(const char* format, std::va_list arguments);

// Lets a hash container of strings be searched by string_view; pair it with std::equal_to<>.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// At most `Capacity` bytes of text held in place, for process-wide records that are copied whole
// and must own no memory. Longer text is cut.
template <std::size_t Capacity>
class FixedString {
public:
    static constexpr std::size_t kCapacity = Capacity;

    constexpr FixedString() = default;
    constexpr FixedString(std::string_view text) {
        std::copy_n(text.begin(), std::min(text.size(), Capacity), m_bytes.begin());
    }
    constexpr FixedString(const char* text) : FixedString(std::string_view(text)) {}

    constexpr std::string_view view() const { return m_bytes.data(); }
    constexpr bool empty() const { return m_bytes[0] == '\0'; }
    constexpr bool operator==(const FixedString&) const = default;

private:
    std::array<char, Capacity + 1> m_bytes{};
};

}  // namespace zavu
