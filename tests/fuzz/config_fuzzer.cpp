#include <nlohmann/json.hpp>

#include "base/text.h"
#include "lexicon/shuangpin_decoder.h"
#include "tests/fuzz/fuzz_target.h"
#include "userdata/config_file.h"
#include "userdata/shuangpin_key_table.h"

void zavu::fuzzOne(std::string_view bytes) {
    const Path file = scratchFolder().write("config.json", bytes);
    Config config;
    loadConfig(config, file);
    // The settings of a file that cannot be read stay in it, under another name.
    if (!fileExists(file)) require(takeFileKeptAside() == bytes);
    applyDecoderSettings(config);
    for (const char* keys : {"zc", "xd", "m;", "uz"}) require(!decodeShuangpin(keys).empty());
    require(saveConfig(config, file));
    // It is JSON in the encoding it came in.
    const std::string saved = readWholeFile(file).bytes;
    const std::optional<DecodedText> text = decodeText(saved);
    require(text && nlohmann::json::accept(text->text));
    require(loadConfig(config, file) == ReadStatus::Ok);
    // Every text is written so that it reads back as itself.
    require(saveConfig(config, file) && readWholeFile(file).bytes == saved);
}
