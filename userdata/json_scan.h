#pragma once

#include <string_view>

// Finds values by plain text search instead of parsing, so that a file that was edited by hand or
// cut short still gives every setting that can be made out.
namespace zavu {

// From the brace after `"name":` (blanks allowed before the colon) through the one that balances
// it, or to the end; empty when absent.
std::string_view jsonObject(std::string_view text, std::string_view name);
// The value after `"key":` (blanks allowed before the colon), without its quotes; empty when
// absent.
std::string_view jsonValue(std::string_view object, std::string_view key);

}  // namespace zavu
