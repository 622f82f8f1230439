#include "userdata/config_file.h"

#include <string>
#include <vector>

#include "userdata/config_keys.h"
#include "userdata/json_scan.h"

namespace zavu {
namespace {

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

}  // namespace

ReadStatus loadConfig(Config& out, const Path& path) {
    out = Config{};
    const FileContent file = readWholeFile(path);
    if (file.status != ReadStatus::Ok) return file.status;
    if (file.bytes.empty()) return ReadStatus::Missing;
    for (const ConfigSection& section : configSections()) readSection(out, section, file.bytes);
    return ReadStatus::Ok;
}

bool saveConfig(const Config& config, const Path& path) {
    std::vector<std::string> lines = {jsonPair("version", "1")};
    for (const ConfigSection& section : configSections()) {
        lines.push_back(writeSection(config, section));
    }
    return replaceFile(path, "{\n  " + join(lines, ",\n  ") + "\n}\n");
}

}  // namespace zavu
