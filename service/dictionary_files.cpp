#include "service/dictionary_files.h"

#include <windows.h>

#include "base/file.h"
#include "base/log.h"
#include "base/system.h"
#include "userdata/paths.h"

namespace zavu {
namespace {

constexpr std::string_view kMainDictName = "lanwxingy.dic";
constexpr std::string_view kStrokeStem = "bh";

Path findMainDict() {
    const Path folder = modulePath().parent_path();
    for (const Path& path : {folder / kMainDictName, folder.parent_path() / kMainDictName}) {
        if (fileExists(path)) return path;
    }
    return installPath(kMainDictName);
}

// Chosen once per process, whether the file is there or not.
const Path& mainDictPath() {
    static const Path path = findMainDict();
    return path;
}

void loadMainDict(Dictionaries& dicts) {
    canaryLog("ActivateEx: step1-dicPath");
    const Path& path = mainDictPath();
    if (dicts.engineLoaded) return;

    canaryLog("ActivateEx: step5-engineInit");
    if (dicts.loadMainDict(path)) {
        debugTrace("[ZAVU] DIC loaded: %zu entries\n", dicts.mainDict.entries().size());
    } else {
        debugTrace("[ZAVU] ERROR: Failed to load DIC from %s\n", pathText(path).c_str());
    }
}

Path learningPath(std::string_view name) {
    return environmentPath("APPDATA").empty() ? mainDictPath().parent_path() / name
                                              : userDataPath(name);
}

void loadLearningDicts(Dictionaries& dicts) {
    const Path learned = learningPath("user_dict.txt");
    createFolder(learned.parent_path());
    debugLog("ActivateEx: userDict path = %s", pathText(learned).c_str());
    dicts.userDict.load(learned);
    dicts.userCreated.load(learningPath("user_created.txt"));
}

void logLoad(const std::string& name, const Path& path, bool loaded, std::size_t entries) {
    debugLog("ActivateEx: %s load(%s) → %s, %zu entries", name.c_str(),
             path.empty() ? "(not found)" : pathText(path).c_str(), loaded ? "ok" : "FAIL",
             entries);
}

void loadFrom(AuxDict& dict, const Path& path, const std::string& name) {
    const bool loaded = !path.empty() && dict.load(path);
    logLoad(name, path, loaded, dict.size());
}

void installFactoryUser1Dict(const Path& target) {
    if (fileExists(target)) return;
    // Another application may be making the copy too, and already saving a use of a phrase in it.
    const FileLock lock(target, std::chrono::milliseconds(100));
    if (!lock || fileExists(target)) return;
    const FileContent factory = readWholeFile(modulePath().parent_path() / target.filename());
    // Through a temporary file: a copy cut short would pass for the user's own from then on.
    if (factory.status == ReadStatus::Ok && replaceFile(target, factory.bytes)) {
        debugLog("ActivateEx: factory user1.dic copied → %s", pathText(target).c_str());
    }
}

void loadCustomPhrases(User1Dict& dict) {
    const Path path = user1Path();
    installFactoryUser1Dict(path);
    const bool loaded = dict.load(path);
    logLoad("user1 dict", path, loaded, dict.size());
}

}  // namespace

void loadAuxDict(Dictionaries& dicts, std::string_view stem) {
    const Path path = findShippedDictFile(stem);
    if (stem == kStrokeStem) loadFrom(dicts.auxDict, path, "aux dict");
    for (int slot = 0; slot < kRecognitionSlots; ++slot) {
        if (kRecognitionStems[slot] != stem) continue;
        loadFrom(dicts.recogDicts[slot], path, formatText("rec dict[%d]", slot));
    }
}

void loadDictionaries(Dictionaries& dicts) {
    loadMainDict(dicts);
    loadLearningDicts(dicts);
    for (const std::string_view stem : kRecognitionStems) loadAuxDict(dicts, stem);
    loadCustomPhrases(dicts.user1Dict);
}

}  // namespace zavu
