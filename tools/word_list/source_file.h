#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/file.h"
#include "base/text.h"

namespace zavu {

template <typename Value>
using TextMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

// Null when the map lacks the text.
template <typename Value>
const Value* lookUp(const TextMap<Value>& map, std::string_view text) {
    const auto found = map.find(text);
    return found == map.end() ? nullptr : &found->second;
}

// Stops the build, naming the file at fault.
class FileError : public std::runtime_error {
public:
    FileError(const Path& path, const std::string& problem)
        : std::runtime_error(pathText(path) + ": " + problem) {}
};

// How many entries could not be represented, by the reason.
using Omissions = std::map<std::string, int>;

std::string readSourceFile(const Path& path);

// What stands between the first `opening` and the next `closing`: some sources are scripts that
// hold their data in one literal.
std::string readLiteral(const Path& path, std::string_view opening, std::string_view closing);

using Row = std::vector<std::string>;

// The lines that are neither empty nor a # comment. Each must have `columns` fields or more.
std::vector<Row> parseRows(const Path& path, std::string_view text, std::size_t columns,
                           char separator = '\t');
std::vector<Row> readRows(const Path& path, std::size_t columns, char separator = '\t');

double parseNumber(const Path& path, const std::string& field);

}  // namespace zavu
