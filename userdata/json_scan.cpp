#include "userdata/json_scan.h"

#include <optional>

#include "base/text.h"

namespace zavu {
namespace {

constexpr auto npos = std::string_view::npos;
// JSON lets any of them stand between two tokens.
constexpr std::string_view kBlanks = " \t\r\n";
// What may follow a value.
constexpr std::string_view kValueEnds = " \t\r\n,}]";
// The characters after a backslash, and what each stands for.
constexpr std::string_view kEscapes = "\"\\/bfnrt";
constexpr std::string_view kEscaped = "\"\\/\b\f\n\r\t";

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    const std::size_t found = text.find_first_not_of(kBlanks, at);
    return found == npos ? text.size() : found;
}

bool endsValue(std::string_view text, std::size_t at) {
    return at >= text.size() || isOneOf(text[at], kValueEnds);
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    while (at < text.size() && isAsciiDigit(text[at])) ++at;
    return at;
}

// Past the number that begins at `at`, or npos when none does.
std::size_t numberEnd(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '-') ++at;
    if (at >= text.size() || !isAsciiDigit(text[at])) return npos;
    at = text[at] == '0' ? at + 1 : digitsFrom(text, at);
    if (at < text.size() && text[at] == '.') {
        const std::size_t end = digitsFrom(text, at + 1);
        if (end == at + 1) return npos;
        at = end;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        if (++at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t end = digitsFrom(text, at);
        if (end == at) return npos;
        at = end;
    }
    return at;
}

std::optional<char32_t> hexUnit(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    char32_t unit = 0;
    for (const char c : text.substr(at, 4)) {
        const char lower = lowerAscii(c);
        if (!isAsciiDigit(c) && (lower < 'a' || lower > 'f')) return std::nullopt;
        unit = unit << 4 | static_cast<char32_t>(isAsciiDigit(c) ? c - '0' : lower - 'a' + 10);
    }
    return unit;
}

constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character of the escape whose four digits begin at `at`, which is moved past it and past
// the second half of a surrogate pair. Nothing for a half without its other half, and for NUL,
// which no setting can hold.
std::optional<char32_t> unicodeEscape(std::string_view text, std::size_t& at) {
    const std::optional<char32_t> unit = hexUnit(text, at);
    if (!unit) return std::nullopt;
    at += 4;
    if (*unit == 0 || isLowSurrogate(*unit)) return std::nullopt;
    if (!isHighSurrogate(*unit)) return unit;
    if (text.substr(at, 2) != "\\u") return std::nullopt;
    const std::optional<char32_t> low = hexUnit(text, at + 2);
    if (!low || !isLowSurrogate(*low)) return std::nullopt;
    at += 6;
    return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
}

struct ScannedString {
    std::size_t end = 0;              // Past the closing quote, or where the text broke off.
    std::optional<std::string> text;  // Nothing for one that JSON does not allow.
};

// From the opening quote at `at`. A line end ends a text that has lost its closing quote, so that
// the next line is read for itself.
ScannedString scanString(std::string_view text, std::size_t at) {
    std::string decoded;
    bool valid = true;
    std::size_t i = at + 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') return {i + 1, valid ? std::optional(std::move(decoded)) : std::nullopt};
        if (c == '\n' || c == '\r') return {i, std::nullopt};
        if (c != '\\') {
            // A control character must be escaped.
            valid = valid && static_cast<unsigned char>(c) >= 0x20;
            decoded += c;
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) break;
        const char escape = text[i + 1];
        if (escape == '\n' || escape == '\r') return {i + 1, std::nullopt};
        i += 2;
        if (const std::size_t known = kEscapes.find(escape); known != npos) {
            decoded += kEscaped[known];
        } else if (const std::optional<char32_t> character =
                       escape == 'u' ? unicodeEscape(text, i) : std::nullopt) {
            decoded += toUtf8(*character);
        } else {
            valid = false;
        }
    }
    return {text.size(), std::nullopt};
}

// Past the colon after the next `"key"` from `at`, which is moved past that key; npos when there
// is none. Texts are passed over whole, so a value never counts as a key.
std::size_t afterKey(std::string_view text, std::string_view key, std::size_t& at) {
    while ((at = text.find('"', at)) != npos) {
        const ScannedString name = scanString(text, at);
        at = name.end;
        if (!name.text || *name.text != key) continue;
        const std::size_t colon = skipBlanks(text, name.end);
        if (colon < text.size() && text[colon] == ':') return colon + 1;
    }
    return npos;
}

std::string_view balancedObject(std::string_view object) {
    std::size_t depth = 0;
    for (std::size_t i = 0; i < object.size();) {
        if (object[i] == '"') {
            i = scanString(object, i).end;
            continue;
        }
        if (object[i] == '{') ++depth;
        if (object[i] == '}' && --depth == 0) return object.substr(0, i + 1);
        ++i;
    }
    return object;
}

JsonValue valueAt(std::string_view text, std::size_t at) {
    using Kind = JsonValue::Kind;
    at = skipBlanks(text, at);
    if (at >= text.size()) return {};
    if (text[at] == '"') {
        ScannedString string = scanString(text, at);
        if (!string.text || !endsValue(text, skipBlanks(text, string.end))) return {};
        // JSON's texts are Unicode: the bytes of a legacy code page make none.
        if (!isWellFormedUtf8(*string.text)) return {};
        return {Kind::Text, std::move(*string.text)};
    }
    if (text[at] == '{') return {Kind::Object};
    if (text[at] == '[') return {Kind::Array};
    const std::string_view rest = text.substr(at);
    for (const auto& [word, kind] :
         {std::pair{"true", Kind::True}, {"false", Kind::False}, {"null", Kind::Null}}) {
        const std::string_view literal = word;
        if (rest.starts_with(literal) && endsValue(rest, literal.size())) {
            return {kind, std::string(literal)};
        }
    }
    const std::size_t end = numberEnd(rest, 0);
    if (end == npos || !endsValue(rest, end)) return {};
    return {Kind::Number, std::string(rest.substr(0, end))};
}

}  // namespace

bool isJsonNumber(std::string_view text) {
    return !text.empty() && numberEnd(text, 0) == text.size();
}

std::string_view jsonObject(std::string_view text, std::string_view name) {
    std::size_t at = 0;
    for (std::size_t value; (value = afterKey(text, name, at)) != npos;) {
        const std::size_t brace = skipBlanks(text, value);
        if (brace < text.size() && text[brace] == '{') return balancedObject(text.substr(brace));
    }
    return {};
}

JsonValue jsonValue(std::string_view object, std::string_view key) {
    std::size_t at = 0;
    const std::size_t value = afterKey(object, key, at);
    return value == npos ? JsonValue{} : valueAt(object, value);
}

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const std::size_t escaped = c == '/' ? npos : kEscaped.find(c);
        if (escaped != npos) {
            quoted += {'\\', kEscapes[escaped]};
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += formatText("\\u%04x", c);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace zavu
