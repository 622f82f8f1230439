#pragma once

#include <string>

#include "annotation/ruby_session.h"

// The writers. Each types one output into the focused control and returns when it is done.
namespace zavu {

// Tells the logs of different versions of the writers apart.
inline constexpr char kRubyBuildTag[] = "1111l";

// Each syllable above its character. Outputs in a row extend one pair of lines, a group.
void outputRubyCharsBatch(RubySession& session, const std::string& chars,
                          const std::string& pinyin);
// The same, going up and down once for every character and without groups.
void outputRubyChars(RubySession& session, const std::string& chars, const std::string& pinyin);
// The whole pinyin above the word.
void outputRubyWord(RubySession& session, const std::string& chars, const std::string& pinyin);
// A mark on the line of characters, and a blank cell above it.
void outputRubyMark(RubySession& session, const std::string& text);

}  // namespace zavu
