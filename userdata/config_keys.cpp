#include "userdata/config_keys.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <type_traits>

namespace zavu {
namespace {

constexpr Config kDefaults;
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

template <auto Field>
using FieldType = std::remove_cvref_t<decltype(kDefaults.*Field)>;

std::string jsonFlag(bool value) {
    return value ? "true" : "false";
}

// Empty, which counts as absent, for a value that is no text.
std::string_view textOf(const JsonValue& value) {
    return value.isText() ? std::string_view(value.text) : std::string_view{};
}

// A flag in quotes, as a hand may write it, is a flag all the same.
std::optional<bool> flagOf(const JsonValue& value) {
    const std::string_view word = textOf(value);
    if (value.kind == JsonValue::Kind::True || word == "true") return true;
    if (value.kind == JsonValue::Kind::False || word == "false") return false;
    return std::nullopt;
}

// A number is taken in quotes as well, and a flag as 1 or 0; a fraction is cut off.
int jsonInt(const JsonValue& value, int whenAbsent) {
    if (const std::optional<bool> flag = flagOf(value)) return *flag ? 1 : 0;
    const bool number =
        value.kind == JsonValue::Kind::Number || (value.isText() && isJsonNumber(value.text));
    return number ? parseInteger<int>(value.text) : whenAbsent;
}

std::string replaced(std::string_view text, char from, char to) {
    std::string result(text);
    std::ranges::replace(result, from, to);
    return result;
}

template <auto Field>
constexpr ConfigCodec kFlag = {
    [](Config& config, const JsonValue& value) {
        if (const std::optional<bool> flag = flagOf(value)) config.*Field = *flag;
    },
    [](const Config& config) { return jsonFlag(config.*Field); },
};

// A number outside the range leaves the default.
template <auto Field, int Lowest = kIntMin, int Highest = kIntMax>
constexpr ConfigCodec kNumber = {
    [](Config& config, const JsonValue& value) {
        const int number = jsonInt(value, static_cast<int>(config.*Field));
        if (number >= Lowest && number <= Highest) config.*Field = FieldType<Field>{number};
    },
    [](const Config& config) { return std::to_string(static_cast<int>(config.*Field)); },
};

// An enumeration by name; whatever is unknown, on either side, is the first.
template <auto Field, const auto& Names>
constexpr ConfigCodec kChoice = {
    [](Config& config, const JsonValue& value) {
        const auto name = std::ranges::find(Names, textOf(value));
        if (name != std::end(Names)) config.*Field = static_cast<FieldType<Field>>(name - Names);
    },
    [](const Config& config) {
        const auto index = static_cast<std::size_t>(config.*Field);
        return jsonString(Names[index < std::size(Names) ? index : 0]);
    },
};

template <auto Field>
std::string writeText(const Config& config) {
    return jsonString((config.*Field).view());
}

template <auto Field, std::size_t MaxUnits>
constexpr ConfigCodec kText = {
    [](Config& config, const JsonValue& value) {
        const std::string_view text = textOf(value);
        if (!text.empty()) config.*Field = {toUtf8(toWide(text).substr(0, MaxUnits))};
    },
    writeText<Field>,
};

constexpr std::string_view kSchemeBLetters = "aeo";
constexpr std::string_view kSchemeCLetters = "aeiouv";
constexpr std::string_view kNoKey = "none";

// A Shuangpin key; a letter that is not allowed, on either side, is the default.
template <auto Field, const std::string_view& Allowed>
constexpr ConfigCodec kKeyLetter = {
    [](Config& config, const JsonValue& json) {
        const std::string_view value = textOf(json);
        if (value == kNoKey) {
            config.*Field = 0;
        } else if (!value.empty() && isOneOf(lowerAscii(value[0]), Allowed)) {
            config.*Field = lowerAscii(value[0]);
        }
    },
    [](const Config& config) {
        const char key = config.*Field;
        if (key == 0) return jsonString(kNoKey);
        return jsonString(std::string(1, isOneOf(key, Allowed) ? key : kDefaults.*Field));
    },
};

template <std::size_t Format>
constexpr ConfigCodec kUseCounter = {
    [](Config& config, const JsonValue& value) {
        config.freq[Format] = jsonInt(value, config.freq[Format]);
    },
    [](const Config& config) { return std::to_string(config.freq[Format]); },
};

// Cut where a character ends, so that the file stays UTF-8.
FinalsText readFinals(std::string_view value) {
    return {utf8Prefix(replaced(value, ',', ' '), FinalsText::kCapacity)};
}

std::string writeFinals(const FinalsText& finals) {
    return replaced(finals.view(), ' ', ',');
}

constexpr ConfigCodec kSemiFinals = {
    [](Config& config, const JsonValue& value) { config.semi_finals = readFinals(textOf(value)); },
    [](const Config& config) {
        return config.semi_finals.empty() ? "" : jsonString(writeFinals(config.semi_finals));
    },
};

// "c=ua,ie;z=ai". A letter that has finals by default is written even when the user has emptied
// them, as "c=", or the next read would give it back its default.
constexpr ConfigCodec kLetterFinals = {
    [](Config& config, const JsonValue& value) {
        for (const std::string_view item : split(textOf(value), ';')) {
            if (item.find('=') != 1 || !isAsciiLetter(item[0])) continue;
            config.finals[lowerAscii(item[0]) - 'a'] = readFinals(item.substr(2));
        }
    },
    [](const Config& config) {
        std::vector<std::string> items;
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            const auto key = static_cast<std::size_t>(letter - 'a');
            const FinalsText& finals = config.finals[key];
            if (finals.empty() && kDefaults.finals[key].empty()) continue;
            items.push_back(std::string{letter, '='} + writeFinals(finals));
        }
        return items.empty() ? "" : jsonString(join(items, ";"));
    },
};

constexpr ConfigCodec kLayout56 = {
    kFlag<&Config::use_56_layout>.read,
    [](const Config& config) {
        return jsonFlag(config.use_default_layout && config.use_56_layout);
    },
};

constexpr ConfigCodec kToneKeys = {
    [](Config& config, const JsonValue& value) {
        // Four keys of one byte each; fewer would not be read back.
        constexpr std::size_t kTones = 4;
        const std::string_view keys = utf8Prefix(textOf(value), kTones);
        if (keys.size() == kTones) config.tone_keys = keys;
    },
    writeText<&Config::tone_keys>,
};

constexpr ConfigCodec kRowMax = {
    [](Config& config, const JsonValue& value) {
        config.row_max = jsonInt(value, config.row_max) == 8 ? 8 : 9;
    },
    kNumber<&Config::row_max>.write,
};

// A file from before this list existed leaves it off.
constexpr ConfigCodec kShuangpinLongWords = {
    [](Config& config, const JsonValue& value) { config.shuangpin_long_words = jsonInt(value, 0); },
    kNumber<&Config::shuangpin_long_words>.write,
};

// Turns the size in the file into the one held, and back.
constexpr int mirrorFontSize(int size) {
    return static_cast<int>(std::max<std::int64_t>(std::int64_t{-6} - size, kIntMin));
}
constexpr int kDefaultFontSize = mirrorFontSize(kDefaults.font_size);
constexpr int kSmallestFontSize = 8;

constexpr ConfigCodec kFontSize = {
    [](Config& config, const JsonValue& value) {
        config.font_size = mirrorFontSize(jsonInt(value, kDefaultFontSize));
    },
    [](const Config& config) {
        const int size = mirrorFontSize(config.font_size);
        return std::to_string(size < kSmallestFontSize ? kDefaultFontSize : size);
    },
};

// Moves a key that one of `rivals` has to the first of the letters that none of `taken` has.
void resolveClash(char& key, std::initializer_list<char> rivals, std::string_view letters,
                  std::initializer_list<char> taken) {
    if (key == 0 || !contains(rivals, key)) return;
    key = *std::ranges::find_if(letters, [&](char letter) { return !contains(taken, letter); });
}

void repairInput(Config& c) {
    resolveClash(c.c_ch_key, {c.c_zh_key}, kSchemeCLetters,
                 {c.c_guide_key, c.c_sh_key, c.c_zh_key});
    resolveClash(c.c_sh_key, {c.c_zh_key, c.c_ch_key}, kSchemeCLetters,
                 {c.c_guide_key, c.c_ch_key, c.c_zh_key});
    resolveClash(c.c_guide_key, {c.c_zh_key, c.c_ch_key, c.c_sh_key}, kSchemeCLetters,
                 {c.c_sh_key, c.c_ch_key, c.c_zh_key});
    resolveClash(c.ch_key, {c.zh_key}, "ea", {c.zh_key});
    resolveClash(c.sh_key, {c.zh_key, c.ch_key}, "oea", {c.zh_key, c.ch_key});
    if (!c.use_default_layout) c.use_56_layout = false;
}

constexpr std::string_view kModeNames[] = {"quanpin", "shuangpin"};
constexpr std::string_view kSchemeNames[] = {"lanxing", "microsoft", "xiaohe", "custom",
                                             "custom_c"};
constexpr std::string_view kThemeNames[] = {"light", "dark", "system"};

constexpr ConfigKey kInput[] = {
    {"mode", kChoice<&Config::mode, kModeNames>},
    {"english", kFlag<&Config::english>},
    {"fullwidth", kFlag<&Config::fullwidth>},
    {"shuangpin_scheme", kChoice<&Config::shuangpin_scheme, kSchemeNames>},
    {"zh_key", kKeyLetter<&Config::zh_key, kSchemeBLetters>},
    {"ch_key", kKeyLetter<&Config::ch_key, kSchemeBLetters>},
    {"sh_key", kKeyLetter<&Config::sh_key, kSchemeBLetters>},
    {"b_use_h", kFlag<&Config::b_use_h>},
    {"semi_finals", kSemiFinals},
    {"c_zh_key", kKeyLetter<&Config::c_zh_key, kSchemeCLetters>},
    {"c_ch_key", kKeyLetter<&Config::c_ch_key, kSchemeCLetters>},
    {"c_sh_key", kKeyLetter<&Config::c_sh_key, kSchemeCLetters>},
    {"c_guide_key", kKeyLetter<&Config::c_guide_key, kSchemeCLetters>},
    {"c_use_h", kFlag<&Config::c_use_h>},
    {"finals", kLetterFinals},
    {"use_default_layout", kFlag<&Config::use_default_layout>},
    {"use_56_layout", kLayout56},
};

constexpr ConfigKey kTone[] = {
    {"enabled", kFlag<&Config::tone_enabled>},
    {"show", kFlag<&Config::tone_show>},
    {"stroke", kFlag<&Config::tone_stroke>},
    {"keys", kToneKeys},
};

constexpr ConfigKey kPos[] = {
    {"enabled", kFlag<&Config::pos_enabled>},
    {"j", kFlag<&Config::pos_j>},
    {"o", kFlag<&Config::pos_o>},
    {"k", kFlag<&Config::pos_k>},
    {"e", kFlag<&Config::pos_e>},
    {"f", kFlag<&Config::pos_f>},
    {"a", kFlag<&Config::pos_a>},
    {"l", kFlag<&Config::pos_l>},
    {"r", kFlag<&Config::pos_r>},
};

constexpr ConfigKey kPunctuation[] = {
    {"chinese", kFlag<&Config::punctuation_chinese>},
};

constexpr ConfigKey kCandidates[] = {
    {"row_max", kRowMax},
    {"auto_commit", kFlag<&Config::auto_commit>},
    {"layout", kNumber<&Config::layout>},
    {"long_words", kNumber<&Config::long_words>},
    {"shuangpin_long_words", kShuangpinLongWords},
    {"short_py", kNumber<&Config::short_py>},
    {"tone_bucket", kNumber<&Config::tone_bucket>},
};

constexpr ConfigKey kFuzzy[] = {
    {"all", kFlag<&Config::fuzzy_all>}, {"z_zh", kFlag<&Config::z_zh>},
    {"c_ch", kFlag<&Config::c_ch>},     {"s_sh", kFlag<&Config::s_sh>},
    {"an_ang", kFlag<&Config::an_ang>}, {"en_eng", kFlag<&Config::en_eng>},
    {"in_ing", kFlag<&Config::in_ing>}, {"f_h", kFlag<&Config::f_h>},
    {"l_n", kFlag<&Config::l_n>},       {"f_hu", kFlag<&Config::f_hu>},
    {"l_r", kFlag<&Config::l_r>},       {"ie_ian", kFlag<&Config::ie_ian>},
    {"ai_an", kFlag<&Config::ai_an>},
};

constexpr ConfigKey kHotkeys[] = {
    {"mode", kText<&Config::hotkeys_mode, 31>},   {"prev", kText<&Config::prev, 31>},
    {"next", kText<&Config::next, 31>},           {"default", kFlag<&Config::hotkeys_default>},
    {"page_keys", kNumber<&Config::page_keys>},   {"chen_key", kNumber<&Config::chen_key>},
    {"ctrl_hint", kFlag<&Config::ctrl_hint>},     {"vpanel_shift", kNumber<&Config::vpanel_shift>},
    {"batch_input", kFlag<&Config::batch_input>},
};

constexpr ConfigKey kRecognize[] = {
    {"key_semi", kNumber<&Config::key_semi>},   {"key_quote", kNumber<&Config::key_quote>},
    {"key_comma", kNumber<&Config::key_comma>}, {"key_period", kNumber<&Config::key_period>},
    {"key_slash", kNumber<&Config::key_slash>}, {"key_grave", kNumber<&Config::key_grave>},
    {"sh_semi", kFlag<&Config::sh_semi>},       {"sh_quote", kFlag<&Config::sh_quote>},
    {"sh_comma", kFlag<&Config::sh_comma>},     {"sh_period", kFlag<&Config::sh_period>},
    {"sh_slash", kFlag<&Config::sh_slash>},     {"sh_grave", kFlag<&Config::sh_grave>},
};

constexpr ConfigKey kBehavior[] = {
    {"freq_mode", kNumber<&Config::freq_mode>},
    {"capslock", kNumber<&Config::capslock>},
    {"enter", kNumber<&Config::enter>},
    {"smart_phrase", kFlag<&Config::smart_phrase>},
    {"cursor_follow", kFlag<&Config::cursor_follow>},
    {"sylsep", kFlag<&Config::sylsep>},
    {"JianvRongw", kFlag<&Config::JianvRongw>},
    {"zhuyin_spacing", kNumber<&Config::zhuyin_spacing, 1, 5>},
};

constexpr ConfigKey kUser1Dict[] = {
    {"enabled", kFlag<&Config::user1_dict_enabled>},
    {"trigger_key", kText<&Config::trigger_key, 3>},
};

constexpr ConfigKey kDirectInput[] = {
    {"enabled", kFlag<&Config::direct_input_enabled>},
    {"type", kNumber<&Config::direct_input_type, static_cast<int>(targetOfSlot(0)),
                     static_cast<int>(targetOfSlot(kRecognitionSlots - 1))>},
};

constexpr ConfigKey kDictionary[] = {
    {"pending_cleanup", kNumber<&Config::pending_cleanup>},
    {"auto_clean", kFlag<&Config::auto_clean>},
};

constexpr ConfigKey kVKey[] = {
    {"sel_idx", kNumber<&Config::sel_idx>},
    {"freq0", kUseCounter<0>},
    {"freq1", kUseCounter<1>},
    {"freq2", kUseCounter<2>},
    {"freq3", kUseCounter<3>},
    {"freq4", kUseCounter<4>},
    {"freq5", kUseCounter<5>},
    {"freq6", kUseCounter<6>},
    {"freq7", kUseCounter<7>},
    {"freq8", kUseCounter<8>},
    {"freq9", kUseCounter<9>},
};

constexpr ConfigKey kAppearance[] = {
    {"theme", kChoice<&Config::theme, kThemeNames>},     {"font_size", kFontSize},
    {"opacity", kNumber<&Config::opacity, 10, 100>},     {"status_bar", kFlag<&Config::status_bar>},
    {"vpanel_pin", kNumber<&Config::vpanel_pin, -1, 1>},
};

constexpr ConfigSection kSections[] = {
    {"input", kInput, repairInput},
    {"tone", kTone},
    {"pos", kPos},
    {"punctuation", kPunctuation},
    {"candidates", kCandidates},
    {"fuzzy", kFuzzy},
    {"hotkeys", kHotkeys},
    {"recognize", kRecognize},
    {"behavior", kBehavior},
    {"user1_dict", kUser1Dict},
    {"direct_input", kDirectInput},
    {"dictionary", kDictionary},
    {"vkey", kVKey},
    {"appearance", kAppearance},
};

}  // namespace

std::span<const ConfigSection> configSections() {
    return kSections;
}

}  // namespace zavu
