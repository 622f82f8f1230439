#pragma once

#include <string>
#include <string_view>

#include "userdata/aux_entry.h"

// The two forms of an auxiliary dictionary's file.
namespace zavu {

bool isAuxBinary(std::string_view bytes);
// False for a damaged file; the entries before the damage are kept.
bool readAuxBinary(std::string_view bytes, AuxEntryTable& entries);
std::string writeAuxBinary(const AuxEntryTable& entries);

void readAuxText(std::string_view bytes, AuxEntryTable& entries);
std::string writeAuxText(const AuxEntryTable& entries);
// Whether a text file holds custom phrases instead: one of its first lines has no TAB.
bool isUser1Format(std::string_view bytes);

}  // namespace zavu
