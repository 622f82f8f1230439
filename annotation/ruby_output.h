#pragma once

#include <span>
#include <string>

#include "annotation/ruby_cells.h"
#include "annotation/ruby_session.h"

// The writers. Each types one output into the focused control and returns when it is done.
namespace zavu {

// Tells the logs of different versions of the writers apart.
inline constexpr char kRubyBuildTag[] = "1111l";

// Each syllable above its character. Outputs in a row extend one pair of lines, a group. Without
// pinyin the characters go as they are, with blanks above them.
void outputRubyCharsBatch(RubySession& session, const std::string& chars,
                          const std::string& pinyin);
// Both lines from the caret: on a pair of lines of their own that begins a group, or else going on
// with the pair that the caret ends. In a control that wraps its lines, the cells that would pass
// its right edge go on a new pair below.
void outputRubyLines(RubySession& session, std::span<const RubyText> cells, bool newGroup);
// The same, going up and down once for every character and without groups.
void outputRubyChars(RubySession& session, const std::string& chars, const std::string& pinyin);
// The whole pinyin above the word, and blanks without pinyin. It opens lines where a group begins
// as the characters' writer does.
void outputRubyWord(RubySession& session, const std::string& chars, const std::string& pinyin);
// A mark on the line of characters, and a blank cell above it.
void outputRubyMark(RubySession& session, const std::string& text);

}  // namespace zavu
