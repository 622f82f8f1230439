#include "userdata/json_scan.h"

#include <string>

#include "base/text.h"

namespace zavu {
namespace {

constexpr auto npos = std::string_view::npos;
// JSON lets any of them stand on either side of a colon.
constexpr std::string_view kBlanks = " \t\r\n";

std::string_view textFrom(std::string_view text, std::size_t position) {
    return position == npos ? std::string_view{} : text.substr(position);
}

std::string_view textAfterKey(std::string_view text, std::string_view key) {
    const std::string quoted = '"' + std::string(key) + '"';
    for (std::size_t found = text.find(quoted); found != npos;
         found = text.find(quoted, found + 1)) {
        const std::string_view rest = text.substr(found + quoted.size());
        const std::size_t colon = rest.find_first_not_of(kBlanks);
        if (colon != npos && rest[colon] == ':') return rest.substr(colon + 1);
    }
    return {};
}

}  // namespace

std::string_view jsonObject(std::string_view text, std::string_view name) {
    const std::string_view rest = textAfterKey(text, name);
    const std::string_view object = textFrom(rest, rest.find('{'));
    std::size_t depth = 0;
    for (std::size_t i = 0; i < object.size(); ++i) {
        if (object[i] == '{') ++depth;
        if (object[i] == '}' && --depth == 0) return object.substr(0, i + 1);
    }
    return object;
}

std::string_view jsonValue(std::string_view object, std::string_view key) {
    const std::string_view rest = textAfterKey(object, key);
    const std::string_view value = textFrom(rest, rest.find_first_not_of(kBlanks));
    if (!value.starts_with('"')) return trimBlanks(value.substr(0, value.find_first_of(",}\n\r")));
    const std::size_t closingQuote = value.find('"', 1);
    return closingQuote == npos ? std::string_view{} : value.substr(1, closingQuote - 1);
}

}  // namespace zavu
