#pragma once

#include <span>
#include <string>
#include <string_view>

#include "userdata/config.h"
#include "userdata/json_scan.h"

// The keys of config.json, in the order of the file. The reader and the writer both work from here.
namespace zavu {

struct ConfigCodec {
    // The setting holds its default beforehand, and keeps it for a value of the wrong kind as for
    // an absent key.
    void (*read)(Config& config, const JsonValue& value);
    // The value as it stands in the file; empty leaves the key out.
    std::string (*write)(const Config& config);
};

struct ConfigKey {
    std::string_view name;
    ConfigCodec codec;
};

struct ConfigSection {
    std::string_view name;
    std::span<const ConfigKey> keys;
    // Settles conflicts between the keys once all are read.
    void (*repair)(Config& config) = nullptr;
};

std::span<const ConfigSection> configSections();

}  // namespace zavu
