#pragma once

#include <string>
#include <string_view>

namespace zavu {

// The bytes of a main dictionary from a table with one word per line:
//
//     中国  zhong1-guo2  120  ns
//     好    hao3         100  a   3
//
// The columns are text, syllable codes in decomposed spelling, frequency, and optionally the tag
// ("-" for none), the markers ("-" for none) and "rule" for a phrase made by rule. Without markers
// a word is of class 1, and a character gets the two records that the shipped list has: hao of
// class 0 and hao3 of class 3.
std::string fixtureDict(std::string_view table);

}  // namespace zavu
