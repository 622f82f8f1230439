#pragma once

#include "service/zavu_tip.h"

namespace zavu {

// Whatever fails here, the application goes on: without a dictionary or a window if need be.
void activate(ZAVUTip& tip, ITfThreadMgr* threadMgr, TfClientId clientId, DWORD flags);
// The dictionaries, the modes and the hidden windows stay for the next activation.
void deactivate(ZAVUTip& tip);
// The application has come to the foreground or left it.
void changeFocus(ZAVUTip& tip, bool foreground);

}  // namespace zavu
