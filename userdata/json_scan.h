#pragma once

#include <string>
#include <string_view>

// Finds values by a search that knows JSON's tokens instead of parsing the whole, so that a file
// that was edited by hand or cut short still gives every setting that can be made out.
namespace zavu {

struct JsonValue {
    // None stands for a key that is absent, and for a value that JSON does not allow.
    enum class Kind { None, Text, Number, True, False, Null, Object, Array };

    Kind kind = Kind::None;
    std::string text;  // A text with its escapes decoded, or a number as it is written.

    bool isText() const { return kind == Kind::Text; }
};

// From the brace after `"name":` (blanks allowed around the colon) through the one that balances
// it, or to the end; empty when absent. Brackets and braces inside texts are text.
std::string_view jsonObject(std::string_view text, std::string_view name);
// The value after `"key":` (blanks allowed around the colon).
JsonValue jsonValue(std::string_view object, std::string_view key);

// A text that JSON would take for a number, as a file edited by hand may quote one.
bool isJsonNumber(std::string_view text);

// The text between quotes, with JSON's escapes where it requires them.
std::string jsonString(std::string_view text);

}  // namespace zavu
