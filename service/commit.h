#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/zavu_tip.h"

// The ways by which text gets into the document.
namespace zavu {

void commitText(ZAVUTip& tip, std::string_view text);
// Ends the input with this text in its place.
void commitInstead(ZAVUTip& tip, std::string text);

// Each is false, and does nothing, when there is no such candidate or row. Rows are counted from
// the first one on the screen.
bool selectCandidate(ZAVUTip& tip, int index);
bool selectBottomRow(ZAVUTip& tip, int shownRow);
bool selectLookupRow(ZAVUTip& tip, int shownRow);
// The candidate followed by its pinyin, learning nothing; false also for one that has no pinyin.
bool selectCandidateWithPinyin(ZAVUTip& tip, int index);
// The row of the lookup under way that is on the screen at this place.
std::optional<int> lookupRowInSight(const ZAVUTip& tip, int shownRow);

void commitSoftKeyboardText(ZAVUTip& tip, const std::string& text);
void onTextBoardInput(ZAVUTip& tip, const std::string& text);

}  // namespace zavu
