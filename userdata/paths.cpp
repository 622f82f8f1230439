/*
 * Builds the paths of the program's files from the APPDATA variable, with a fallback of its own in
 * each function for when that is empty.
 */
#include "userdata/paths.h"

#include <string>
#include <system_error>

#include "base/system.h"

namespace zavu {
namespace {

Path applicationDataFolder() {
    return environmentPath("APPDATA");
}

}  // namespace

Path installPath(std::string_view name) {
    return Path("C:\\Program Files\\ZAVU") / name;
}

Path userDataPath(std::string_view name) {
    const Path folder = applicationDataFolder();
    return folder.empty() ? installPath(name) : folder / "ZAVU" / name;
}

Path configPath() {
    Path folder = applicationDataFolder();
    std::error_code ignored;
    // On an error current_path gives an empty path, so the result becomes the relative
    // zavu/config.json.
    if (folder.empty()) folder = std::filesystem::current_path(ignored);
    return folder / "zavu" / "config.json";
}

Path user1Path() {
    constexpr std::string_view kName = "user1.dic";
    return applicationDataFolder().empty() ? modulePath().parent_path() / kName
                                           : userDataPath(kName);
}

Path findShippedDictFile(std::string_view stem) {
    // The extension is the outer loop, so an installed .dic is found before the user's own .txt.
    for (const char* extension : {".dic", ".txt"}) {
        const std::string name = std::string(stem) + extension;
        for (const Path& candidate : {userDataPath(name), installPath(name)}) {
            if (fileExists(candidate)) return candidate;
        }
    }
    return {};
}

}  // namespace zavu
