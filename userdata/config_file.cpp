#include "userdata/config_file.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "userdata/config_keys.h"
#include "userdata/json_scan.h"

namespace zavu {
namespace {

// Another application's save takes a fraction of that; one that holds the file longer is stuck,
// and a key that switches a mode must not wait for it.
constexpr std::chrono::milliseconds kConfigWait{10};

// Each UI thread of an application loads the settings, and the settings window asks.
std::mutex g_keptAsideLock;
std::vector<std::pair<Path, Path>> g_keptAside;  // The file's path, and where it was kept.

bool rememberKeptAside(const Path& path, const std::optional<Path>& kept) {
    if (!kept) return false;
    const std::scoped_lock lock(g_keptAsideLock);
    std::erase_if(g_keptAside, [&](const auto& entry) { return entry.first == path; });
    g_keptAside.emplace_back(path, *kept);
    return true;
}

void readSection(Config& config, const ConfigSection& section, std::string_view text) {
    const std::string_view object = jsonObject(text, section.name);
    if (object.empty()) return;
    for (const ConfigKey& key : section.keys) key.codec.read(config, jsonValue(object, key.name));
    if (section.repair) section.repair(config);
}

std::string jsonPair(std::string_view key, const std::string& value) {
    return '"' + std::string(key) + "\":" + value;
}

std::string writeSection(const Config& config, const ConfigSection& section) {
    std::vector<std::string> pairs;
    for (const ConfigKey& key : section.keys) {
        const std::string value = key.codec.write(config);
        if (!value.empty()) pairs.push_back(jsonPair(key.name, value));
    }
    return jsonPair(section.name, '{' + join(pairs, ",") + '}');
}

std::string configText(const Config& config) {
    std::vector<std::string> lines = {jsonPair("version", "1")};
    for (const ConfigSection& section : configSections()) {
        lines.push_back(writeSection(config, section));
    }
    return "{\n  " + join(lines, ",\n  ") + "\n}\n";
}

// True when `config` is now the file's. A missing file leaves it as it is.
bool takeInNewest(const Path& path, Config& config, const std::optional<FileStamp>& stamp) {
    const std::optional<FileStamp> current = fileStamp(path);
    if (!current || current == stamp) return true;
    Config newest;
    if (loadConfig(newest, path) == ReadStatus::Unreadable) return false;
    config = newest;
    return true;
}

}  // namespace

ReadStatus loadConfig(Config& out, const Path& path) {
    out = Config{};
    const FileContent file = readWholeFile(path);
    if (file.status != ReadStatus::Ok) return file.status;
    if (file.bytes.empty()) return ReadStatus::Missing;
    // A text that cannot be read still holds the user's settings: they stay in it, under a name
    // that says so, and the defaults take its place.
    const std::optional<DecodedText> text = decodeText(file.bytes);
    if (!text) {
        const bool kept = rememberKeptAside(path, keepFileAside(path, kUnreadableMark));
        return kept ? ReadStatus::Missing : ReadStatus::Unreadable;
    }
    for (const ConfigSection& section : configSections()) readSection(out, section, text->text);
    return ReadStatus::Ok;
}

bool saveConfig(const Config& config, const Path& path) {
    return replaceTextFile(path, configText(config));
}

std::optional<Path> configKeptAside(const Path& path) {
    const std::scoped_lock lock(g_keptAsideLock);
    for (const auto& [file, kept] : g_keptAside) {
        if (file == path) return kept;
    }
    return std::nullopt;
}

bool changeConfigFile(const Path& path, Config& config, std::optional<FileStamp>& stamp,
                      const ConfigChange& change) {
    const FileLock lock(path, kConfigWait);
    const bool newest = lock && takeInNewest(path, config, stamp);
    change(config);
    if (!newest) return false;
    std::optional<FileStamp> written;
    if (!replaceTextFile(path, configText(config), written)) return false;
    stamp = written;
    return true;
}

// Each setting goes through the text that the file would hold, and so do the rules that settle
// conflicts between the settings of a section.
ConfigChange configDifference(const Config& before, const Config& after) {
    return [before, after](Config& config) {
        for (const ConfigSection& section : configSections()) {
            bool changed = false;
            for (const ConfigKey& key : section.keys) {
                const std::string value = key.codec.write(after);
                if (value == key.codec.write(before)) continue;
                const std::string pair = jsonPair(key.name, value);
                key.codec.read(config, jsonValue(pair, key.name));
                changed = true;
            }
            if (changed && section.repair) section.repair(config);
        }
    };
}

}  // namespace zavu
