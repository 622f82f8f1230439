#pragma once

#include "base/file.h"
#include "userdata/config.h"

namespace zavu {

// Resets `out` to the defaults and reads over them what the file has. An empty file counts as
// Missing. After Unreadable the defaults must not be saved: the user's settings are still there.
ReadStatus loadConfig(Config& out, const Path& path);
bool saveConfig(const Config& config, const Path& path);

}  // namespace zavu
