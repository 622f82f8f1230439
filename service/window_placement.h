#pragma once

#include "service/zavu_tip.h"

namespace zavu {

// Under the caret, from the first source that knows where it is; failing all, somewhere in sight.
POINT findCandidatePosition(ZAVUTip& tip);
// Near the point, inside the work area and clear of the application's own status bar.
POINT placeAuxWindow(POINT wanted, SIZE size);

}  // namespace zavu
