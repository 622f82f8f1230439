#pragma once

#include <array>

#include "base/text.h"

namespace zavu {

enum class InputMode { Quanpin = 0, Shuangpin = 1 };

// Values 1 and 2 are kept for the file's sake and type like scheme A.
enum class ShuangpinScheme { A = 0, Legacy1 = 1, Legacy2 = 2, B = 3, C = 4 };

enum class Theme { Light = 0, Dark = 1, System = 2 };

// The enumerations below are numbers in the file, and any other number survives a load and a save.
enum class PageKeys { Brackets = 0, MinusPlus = 1, CommaPeriod = 2 };

// What a recognition key looks the typed code up in. The ten recognition dictionaries follow
// FirstDictionary in the order of kRecognitionStems.
enum class RecognitionTarget { Off = 0, Pinyin = 1, CustomPhrases = 2, FirstDictionary = 3 };

inline constexpr std::array<std::string_view, 10> kRecognitionStems = {
    "fenv", "inx", "douy", "jiuy", "chuw", "chao", "tong", "ru", "en", "bh"};
inline constexpr int kRecognitionSlots = kRecognitionStems.size();
inline constexpr int kNoSlot = -1;

constexpr RecognitionTarget targetOfSlot(int slot) {
    return RecognitionTarget{static_cast<int>(RecognitionTarget::FirstDictionary) + slot};
}
// kNoSlot for a target that is no recognition dictionary.
constexpr int slotOfTarget(RecognitionTarget target) {
    if (target < targetOfSlot(0) || target >= targetOfSlot(kRecognitionSlots)) return kNoSlot;
    return static_cast<int>(target) - static_cast<int>(RecognitionTarget::FirstDictionary);
}

// The finals of one Shuangpin key, separated by single spaces.
using FinalsText = FixedString<23>;

// Every setting, named after its key in config.json. It owns no memory, so that copying it over
// g_config cannot pull anything away from under a reader. "No effect" marks settings that are only
// kept, or only edited and kept.
struct Config {
    // input; a key of 0 is unassigned.
    InputMode mode = InputMode::Quanpin;
    bool english = false;
    bool fullwidth = false;
    ShuangpinScheme shuangpin_scheme = ShuangpinScheme::A;
    std::array<FinalsText, 26> finals = layout56Finals();
    FinalsText semi_finals;
    char zh_key = 'a';
    char ch_key = 'e';
    char sh_key = 'o';
    bool b_use_h = true;
    char c_zh_key = 'v';
    char c_ch_key = 'i';
    char c_sh_key = 'u';
    char c_guide_key = 'o';
    bool c_use_h = false;
    bool use_default_layout = true;  // `finals` and `semi_finals` count only while this is off.
    bool use_56_layout = false;

    // tone
    bool tone_enabled = true;
    bool tone_show = false;  // No effect.
    bool tone_stroke = true;
    FixedString<4> tone_keys = "vwxy";  // No effect.

    // pos
    bool pos_enabled = true;
    bool pos_j = true;
    bool pos_o = true;
    bool pos_k = true;
    bool pos_e = true;
    bool pos_f = true;
    bool pos_a = true;
    bool pos_l = true;
    bool pos_r = true;

    // punctuation
    bool punctuation_chinese = true;

    // candidates
    int row_max = 8;
    bool auto_commit = true;       // No effect.
    int layout = 0;                // No effect.
    int long_words = 9;            // Above 0: the abbreviation list, in both input modes.
    int shuangpin_long_words = 9;  // Above 0: the long-word list, in both input modes.
    int short_py = 0;              // No effect.
    int tone_bucket = 0;           // 1: the five-tone arrangement.

    // fuzzy; only the first three pairs have an effect.
    bool fuzzy_all = true;
    bool z_zh = true;
    bool c_ch = true;
    bool s_sh = true;
    bool an_ang = false;
    bool en_eng = false;
    bool in_ing = false;
    bool f_h = false;
    bool l_n = false;
    bool f_hu = false;
    bool l_r = false;
    bool ie_ian = false;
    bool ai_an = false;

    // hotkeys; the three texts hold 31 UTF-16 units each and have no effect.
    FixedString<93> hotkeys_mode = "`";
    FixedString<93> prev = "[";
    FixedString<93> next = "]";
    bool hotkeys_default = false;  // Ctrl alone hides and restores the candidates.
    PageKeys page_keys = PageKeys::Brackets;
    int chen_key = 0;        // No effect.
    bool ctrl_hint = false;  // No effect.
    int vpanel_shift = 0;    // 1 swaps the rows that the two Shift keys pick.
    bool batch_input = true;

    // recognize; an sh_ switch commits the first match at once.
    RecognitionTarget key_semi = RecognitionTarget::Pinyin;
    RecognitionTarget key_quote{11};
    RecognitionTarget key_comma{5};
    RecognitionTarget key_period{6};
    RecognitionTarget key_slash = RecognitionTarget::CustomPhrases;
    RecognitionTarget key_grave{9};
    bool sh_semi = false;
    bool sh_quote = false;
    bool sh_comma = false;
    bool sh_period = false;
    bool sh_slash = false;
    bool sh_grave = false;

    // behavior
    int freq_mode = 0;          // No effect.
    int capslock = 0;           // No effect.
    int enter = 1;              // 0: Enter always commits the typed letters.
    bool smart_phrase = true;   // No effect.
    bool cursor_follow = true;  // No effect.
    bool sylsep = true;
    bool JianvRongw = false;  // Decomposed spellings may be typed.
    int zhuyin_spacing = 3;   // No effect.

    // user1_dict
    bool user1_dict_enabled = true;
    FixedString<9> trigger_key = "/";  // Three UTF-16 units; no effect.

    // direct_input
    bool direct_input_enabled = false;
    RecognitionTarget direct_input_type{11};

    // dictionary
    int pending_cleanup = 0;  // No effect.
    bool auto_clean = false;

    // vkey
    int sel_idx = 5;  // No effect.
    // How often each date and time format was chosen.
    std::array<int, 10> freq = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

    // appearance
    Theme theme = Theme::Light;
    int font_size = -20;  // Minus (size + 6); no effect.
    int opacity = 100;    // No effect.
    bool status_bar = true;
    // The vertical list: 1 always, 0 never, -1 as the two lists' settings say.
    int vpanel_pin = -1;

    bool operator==(const Config&) const = default;

    // The keys in which the "5.6" layout differs from the built-in one.
    static constexpr std::array<FinalsText, 26> layout56Finals() {
        std::array<FinalsText, 26> table{};
        table['c' - 'a'] = "ua ie";
        table['d' - 'a'] = "uan iuan";
        table['s' - 'a'] = "un iun";
        table['z' - 'a'] = "ai";
        return table;
    }
};

// Unless both vertical lists are off, the mode's own list comes with it and the other one goes.
inline void setInputMode(Config& config, InputMode mode) {
    config.mode = mode;
    if (config.long_words == 0 && config.shuangpin_long_words == 0) return;
    const bool shuangpin = mode == InputMode::Shuangpin;
    int& shownRows = shuangpin ? config.long_words : config.shuangpin_long_words;
    int& hiddenRows = shuangpin ? config.shuangpin_long_words : config.long_words;
    if (shownRows == 0) shownRows = 9;
    hiddenRows = 0;
}

// The settings in force, shared by every text service object of the process.
inline Config g_config;

}  // namespace zavu
