#include "ui/settings/shuangpin_keys.h"

#include "lexicon/shuangpin_scheme.h"
#include "userdata/shuangpin_key_table.h"

namespace zavu {
namespace {

constexpr std::string_view kPlainInitials = "bcdghjklmnpqrstz";
// Of the keys v to y.
constexpr std::string_view kToneNames[] = {"一声", "二声", "三声", "四声"};

char capOf(char key) {
    return isAsciiLower(key) ? static_cast<char>(key - 'a' + 'A') : key;
}

std::string initialOf(const Config& config, char key) {
    if (config.shuangpin_scheme == ShuangpinScheme::B) {
        if (key == config.zh_key) return "zh";
        if (key == config.ch_key) return "ch";
        if (key == config.sh_key) return "sh";
    } else if (config.shuangpin_scheme == ShuangpinScheme::C) {
        if (key == config.c_zh_key) return "zh";
        if (key == config.c_ch_key) return "ch";
        if (key == config.c_sh_key) return "sh";
        if (key == config.c_guide_key) return "○";
    }
    if (key == 'f') return "f(i)";
    return isOneOf(key, kPlainInitials) ? std::string(1, key) : "";
}

std::string finalsOf(const Config& config, char key) {
    const ShuangpinKeyTable table = buildShuangpinKeyTable(config);
    const std::string_view assigned = key == ';' ? table.semiFinals : table.finals[key - 'a'];
    if (!assigned.empty()) return std::string(assigned);
    return key == ';' ? std::string(defaultSemicolonFinals()) : finalsLabelForKey(key);
}

// Empty when the key may have finals.
std::string_view whyReserved(const Config& config, char key) {
    if (key != 'h') return {};
    if (config.shuangpin_scheme == ShuangpinScheme::B && config.b_use_h) {
        return "B 方案下 H 键用作零声母识别符，不能再设韵母。";
    }
    if (config.shuangpin_scheme == ShuangpinScheme::C && config.c_use_h) {
        return "C 方案已把 H 键设为零声母识别键，不能再设韵母。";
    }
    return {};
}

// A final cut short would be another one, so the finals that do not fit are left out whole.
std::string_view finalsThatFit(std::string_view finals) {
    constexpr std::size_t kRoom = FinalsText::kCapacity;
    if (finals.size() <= kRoom) return finals;
    const std::size_t lastSpace = finals.rfind(' ', kRoom);
    return finals.substr(0, lastSpace == std::string_view::npos ? kRoom : lastSpace);
}

}  // namespace

KeyLegend keyLegend(const Config& config, char key) {
    return {.cap = std::string(1, capOf(key)),
            .initial = initialOf(config, key),
            .tone = isOneOf(key, "vwxy") ? kToneNames[key - 'v'] : "",
            .finals = finalsToDisplayText(finalsOf(config, key))};
}

bool editKeyFinals(Config& config, char key, Prompts& prompts) {
    if (const std::string_view reason = whyReserved(config, key); !reason.empty()) {
        prompts.inform("不可设置", reason);
        return false;
    }

    FinalsText& custom = key == ';' ? config.semi_finals : config.finals[key - 'a'];
    const std::string builtIn = finalsLabelForKey(key);
    const std::string title = key == ';' ? "编辑韵母键位 — ; 键 (B 方案)"
                                         : formatText("编辑韵母键位 — %c 键", capOf(key));
    DialogField field[] = {
        {.label = "韵母 (空格分隔多个; ü 写成 v)",
         .value = finalsToDisplayText(custom.empty() ? builtIn : custom.view())}};
    if (!prompts.edit(title, field)) return false;

    const std::string finals = normalizeFinalsText(field->value);
    // A key that was left as it is keeps following the scheme.
    if (custom.empty() && finals == builtIn) return false;
    custom = FinalsText(finalsThatFit(finals));
    return true;
}

std::string normalizeFinalsText(std::string_view typed) {
    constexpr std::string_view kSeparators[] = {" ", "\t", ",", "，"};

    std::string spaced;
    for (const std::string_view character : utf8Characters(typed)) {
        if (character == "ü" || character == "Ü") {
            spaced += " v";
        } else if (contains(kSeparators, character)) {
            spaced += ' ';
        } else if (isAsciiLetter(character.front()) || isAsciiDigit(character.front())) {
            spaced += lowerAscii(character.front());
        }
    }
    const auto finals = splitBySpaces(spaced);
    return join(std::vector<std::string>(finals.begin(), finals.end()), " ");
}

std::string finalsToDisplayText(std::string_view stored) {
    std::vector<std::string> finals;
    for (const std::string_view piece : split(trimBlanks(stored), ' ')) {
        finals.emplace_back(piece == "v" ? "ü" : piece);
    }
    return join(finals, " ");
}

}  // namespace zavu
