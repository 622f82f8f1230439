#pragma once

#include "service/zavu_tip.h"

namespace zavu {

// The caret's line, from the first source that knows where it is; failing all, somewhere in sight.
CaretLine findCandidatePosition(ZAVUTip& tip);
// Beside the line and inside the work area; clear of the application's own status bar too, unless
// it stands in for a candidate window that was shown there.
POINT placeAuxWindow(const CaretLine& line, SIZE size, bool tookCandidatesPlace);

}  // namespace zavu
