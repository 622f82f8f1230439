#pragma once

#include "service/keys/key.h"

// The framework first asks whether a key will be eaten, and hands over only those that will.
namespace zavu {

KeyResult testKeyDown(ZAVUTip& tip, const Key& key);
KeyResult dispatchKeyDown(ZAVUTip& tip, const Key& key);
KeyResult testKeyUp(ZAVUTip& tip, const Key& key);
KeyResult dispatchKeyUp(ZAVUTip& tip, const Key& key);

}  // namespace zavu
