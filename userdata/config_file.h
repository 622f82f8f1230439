#pragma once

#include <functional>
#include <optional>

#include "base/file.h"
#include "userdata/config.h"

namespace zavu {

// Resets `out` to the defaults and reads over them what the file has. An empty file counts as
// Missing, and so does one of text that cannot be read, once it has been kept under another name.
// After Unreadable the defaults must not be saved: the user's settings are still there.
ReadStatus loadConfig(Config& out, const Path& path);
bool saveConfig(const Config& config, const Path& path);
// Where a load in this process kept the file at `path` because it could not be read; nothing when
// none did.
std::optional<Path> configKeptAside(const Path& path);

using ConfigChange = std::function<void(Config&)>;

// Applies the change to the newest settings and saves them, as one step that no other application
// enters. `config` holds the settings of the version of the file that `stamp` names; the file is
// read first when it is another version by now, unless it is missing. Afterwards `config` has the
// change in any case, and `stamp` names the version saved. False when nothing was saved: the file
// could not be read or written, or another application held it for longer than a typist waits.
bool changeConfigFile(const Path& path, Config& config, std::optional<FileStamp>& stamp,
                      const ConfigChange& change);

// Sets in another version of the settings what `after` changed of `before`, and nothing else.
ConfigChange configDifference(const Config& before, const Config& after);

}  // namespace zavu
