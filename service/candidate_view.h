#pragma once

#include "engine/candidate_pager.h"
#include "service/zavu_tip.h"

// Puts what the engine has left in the input state on the screen.
namespace zavu {

// After every change of the typed input.
void updateAndShowCandidates(ZAVUTip& tip);
// The first page of the list as it is, or the auxiliary window while a code is looked up.
void showCandidates(ZAVUTip& tip);
void hideCandidates(ZAVUTip& tip);
// Forgets the typed input and hides its windows.
void endInput(ZAVUTip& tip);

CandidatePager pagerOf(ZAVUTip& tip);
// After the pager has moved.
void showPage(ZAVUTip& tip);

// Whether the user sees rows under the candidates. The engine also fills a panel that is closed.
bool bottomRowsShown(const InputState& state);

}  // namespace zavu
