/*
 * Checks how settings travel between a JSON file and a Config, and from there into the shuangpin
 * key table and the decoder's state. The helpers read and written pass through real files, so a
 * test can compare either the parsed values or the exact bytes. Most expectations start from a
 * default Config and set just what should differ, which also catches settings that change by
 * mistake. Later tests cover files that are missing, unreadable or changed by another application,
 * where the old contents must not be lost.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "base/system.h"
#include "base/text.h"
#include "lexicon/shuangpin_scheme.h"
#include "tests/support/temp_folder.h"
#include "userdata/config_file.h"
#include "userdata/shuangpin_key_table.h"

namespace zavu {
namespace {

// The exact bytes of a saved default Config, including the order of keys and the final line end.
// It is also the raw material of the test that changes one value at a time, which looks for values
// right after their colon, so a blank put there would hide them from it. A new setting or a
// changed default has to be entered here as well.
constexpr std::string_view kDefaultFile = R"({
  "version":1,
  "input":{"mode":"quanpin","english":false,"fullwidth":false,"shuangpin_scheme":"lanxing","zh_key":"a","ch_key":"e","sh_key":"o","b_use_h":true,"c_zh_key":"v","c_ch_key":"i","c_sh_key":"u","c_guide_key":"o","c_use_h":false,"finals":"c=ua,ie;d=uan,iuan;s=un,iun;z=ai","use_default_layout":true,"use_56_layout":false},
  "tone":{"enabled":true,"show":false,"stroke":true,"keys":"vwxy"},
  "pos":{"enabled":true,"j":true,"o":true,"k":true,"e":true,"f":true,"a":true,"l":true,"r":true},
  "punctuation":{"chinese":true},
  "candidates":{"row_max":8,"auto_commit":true,"layout":0,"long_words":9,"shuangpin_long_words":9,"short_py":0,"tone_bucket":0},
  "fuzzy":{"all":true,"z_zh":true,"c_ch":true,"s_sh":true,"an_ang":false,"en_eng":false,"in_ing":false,"f_h":false,"l_n":false,"f_hu":false,"l_r":false,"ie_ian":false,"ai_an":false},
  "hotkeys":{"mode":"`","prev":"[","next":"]","default":false,"page_keys":0,"chen_key":0,"ctrl_hint":false,"vpanel_shift":0,"batch_input":true},
  "recognize":{"key_semi":1,"key_quote":11,"key_comma":5,"key_period":6,"key_slash":2,"key_grave":9,"sh_semi":false,"sh_quote":false,"sh_comma":false,"sh_period":false,"sh_slash":false,"sh_grave":false},
  "behavior":{"freq_mode":0,"capslock":0,"enter":1,"smart_phrase":true,"cursor_follow":true,"sylsep":true,"JianvRongw":false,"zhuyin_spacing":3},
  "user1_dict":{"enabled":true,"trigger_key":"/"},
  "direct_input":{"enabled":false,"type":11},
  "dictionary":{"pending_cleanup":0,"auto_clean":false},
  "vkey":{"sel_idx":5,"freq0":10,"freq1":10,"freq2":10,"freq3":10,"freq4":10,"freq5":10,"freq6":10,"freq7":10,"freq8":10,"freq9":10},
  "appearance":{"theme":"light","font_size":14,"opacity":100,"status_bar":true,"vpanel_pin":-1}
}
)";

// Starts from a default Config, so what the text leaves out keeps its default. The cases below can
// therefore be fragments, often without the outer braces.
Config read(std::string_view text) {
    const TempFolder folder;
    Config config;
    EXPECT_EQ(loadConfig(config, folder.write("config.json", text)), ReadStatus::Ok);
    return config;
}

// Returns the bytes as they are on disk, so line ends and layout count in a comparison.
std::string written(const Config& config) {
    const TempFolder folder;
    EXPECT_TRUE(saveConfig(config, folder / "config.json"));
    return folder.read("config.json");
}

TEST(ConfigFile, DefaultsHaveAFixedLayoutAndReadBack) {
    EXPECT_EQ(written(Config{}), kDefaultFile);
    // A reader that took nothing from the file would pass this too, since Config starts with the
    // same values. The next test closes that gap.
    EXPECT_EQ(read(kDefaultFile), Config{});
}

// Catches a key that is bound to another key's setting.
TEST(ConfigFile, EachFlagAndNumberIsASettingOfItsOwn) {
    // The comma in the 10 entry keeps the opacity of 100 from matching, which would otherwise turn
    // into 40.
    const std::pair<std::string_view, std::string_view> changes[] = {
        {":true", ":false"}, {":false", ":true"}, {":0", ":7"}, {":10,", ":4,"}, {":9", ":2"}};
    for (const auto& [from, to] : changes) {
        // The search goes on in the unchanged default text, so each text under test differs from
        // the defaults in one value.
        for (auto at = kDefaultFile.find(from); at != std::string::npos;
             at = kDefaultFile.find(from, at + 1)) {
            const std::string text = std::string(kDefaultFile).replace(at, from.size(), to);
            // A key bound to a wrong setting would lose its change or show it at another key, and
            // either way the bytes differ.
            EXPECT_EQ(written(read(text)), text);
        }
    }
}

TEST(ConfigFile, ValuesAreReadTolerantlyAndCorrected) {
    // Sloppy layout is accepted, but a key needs its colon: "mode" as the value of another key, or
    // followed by x, sets nothing, and the keys after it are still read. True with a capital is
    // not a flag. Commas in finals and semi_finals become blanks, and a finals entry without a
    // single letter before its equals sign is skipped, while Z= empties the finals of z.
    const struct {
        // Clashing keys are moved apart. With e for three keys, zh_key keeps e, ch_key gets a and
        // sh_key goes back to o. With o for two, ch_key goes back to e, so sh_key has to leave its
        // default o for a. The three keys set to v meet the default v of c_zh_key and become a, e
        // and i.
        std::string_view text;
        // Sets on a default Config what the text should change. An empty body means that the
        // values, such as an opacity of 5, are refused and the defaults stay.
        void (*expect)(Config&);
    } cases[] = {
        {R"("input":{"mode": "shuangpin"})", [](Config& c) { c.mode = InputMode::Shuangpin; }},
        {R"("input":{"mode" :"shuangpin","english":True})",
         [](Config& c) { c.mode = InputMode::Shuangpin; }},
        {"\"input\" \r\n\t:{\"hotkeys\":\"mode\" , \"mode\"\t\n : \"shuangpin\"}",
         [](Config& c) { c.mode = InputMode::Shuangpin; }},
        {R"("input":{"mode"x:"shuangpin","fullwidth" :true,"english":)"
         "\r\n true}",
         [](Config& c) { c.fullwidth = true, c.english = true; }},
        {R"("input":{"shuangpin_scheme":"custom_c","semi_finals":"ing,uai"})",
         [](Config& c) { c.shuangpin_scheme = ShuangpinScheme::C, c.semi_finals = "ing uai"; }},
        {R"("input":{"zh_key":"none","ch_key":"Apple","sh_key":"x"})",
         [](Config& c) { c.zh_key = 0, c.ch_key = 'a'; }},
        {R"("input":{"zh_key":"e","ch_key":"e","sh_key":"e"})",
         [](Config& c) { c.zh_key = 'e', c.ch_key = 'a'; }},
        {R"("input":{"zh_key":"o","ch_key":"o"})",
         [](Config& c) { c.zh_key = 'o', c.sh_key = 'a'; }},
        {R"("input":{"c_ch_key":"v","c_sh_key":"v","c_guide_key":"v"})",
         [](Config& c) { c.c_ch_key = 'a', c.c_sh_key = 'e', c.c_guide_key = 'i'; }},
        {R"("input":{"finals":"b=ou,in;bad;qq=1;Z=;=="})",
         [](Config& c) { c.finals[1] = "ou in", c.finals[25] = ""; }},
        {R"("input":{"use_default_layout":false,"use_56_layout":true})",
         [](Config& c) { c.use_default_layout = false; }},
        {R"("candidates":{"row_max":"7","layout":true,"long_words":99999999999})",
         [](Config& c) {
             // A row_max of 7 is corrected to 9, and the flag true counts as 1 for a number. A
             // text that holds long_words but no shuangpin_long_words gives the latter 0, not its
             // default of 9.
             c.row_max = 9, c.layout = 1, c.shuangpin_long_words = 0;
             // 99999999999 does not fit an int and is held at the largest one.
             c.long_words = std::numeric_limits<int>::max();
         }},
        {R"("tone":{"keys":"abcde"},"user1_dict":{"trigger_key":"一二三四"},"hotkeys":{"prev":""})",
         [](Config& c) { c.tone_keys = "abcd", c.trigger_key = "一二三"; }},
        {R"("appearance":{"opacity":5,"vpanel_pin":2,"theme":"x"},"direct_input":{"type":2},)"
         R"("behavior":{"zhuyin_spacing":0})",
         [](Config&) {}},
        {R"("appearance":{"theme":"system","font_size":20)",
         [](Config& c) { c.theme = Theme::System, c.font_size = -26; }},
        {R"("appearance":{"font_size":2147483647})",
         [](Config& c) { c.font_size = std::numeric_limits<int>::min(); }},
    };
    for (const auto& [text, expect] : cases) {
        Config expected;
        expect(expected);
        EXPECT_EQ(read(text), expected) << text;
    }
}

TEST(ConfigFile, ValuesAreReadAsJsonHasThem) {
    const struct {
        std::string_view text;
        void (*expect)(Config&);
    } cases[] = {
        {R"("appearance":{"theme":"\u0064ark"})", [](Config& c) { c.theme = Theme::Dark; }},
        {R"("hotkeys":{"mode":"\/","prev":"\"","next":"\\","default":true})",
         [](Config& c) {
             // Four escaped characters come out as single ones; \/ is a legal way to write a slash
             // in JSON.
             c.hotkeys_mode = "/", c.prev = "\"", c.next = "\\", c.hotkeys_default = true;
         }},
        {R"("hotkeys":{"mode":"\b\f\n\r\t","prev":"\u4E0A\u9875","next":"\ud83d\ude00"})",
         [](Config& c) { c.hotkeys_mode = "\b\f\n\r\t", c.prev = "上页", c.next = "😀"; }},
        // Brackets, braces and a whole key inside a text are text.
        {R"("hotkeys":{"prev":"}","next":"{[","ctrl_hint":true,"vpanel_shift":2,"batch_input":false})",
         [](Config& c) {
             // The settings after next are expected too. They would be lost if the brace inside
             // prev were taken for the end of the section.
             c.prev = "}", c.next = "{[", c.ctrl_hint = true, c.vpanel_shift = 2;
             c.batch_input = false;
         }},
        {R"("hotkeys":{"prev":"\"appearance\":{\"theme\":\"dark\"}"},"appearance":{"opacity":50})",
         [](Config& c) { c.prev = R"("appearance":{"theme":"dark"})", c.opacity = 50; }},
        // Every blank that JSON allows, between any two tokens.
        {"{\r\n\t\"input\" \t:\r{ \"english\"\n:\r\n true ,\"mode\"\t: \"shuangpin\"\r\n}\n}",
         [](Config& c) { c.english = true, c.mode = InputMode::Shuangpin; }},
        // A number in quotes is still a number, and its fraction is cut off.
        {R"("appearance":{"opacity":"50"},"candidates":{"row_max":8.5,"long_words":-0})",
         [](Config& c) { c.opacity = 50, c.long_words = 0, c.shuangpin_long_words = 0; }},
        // What JSON does not allow, or is of the wrong kind, leaves the default.
        {R"("punctuation":{"chinese":True},"input":{"english":1,"fullwidth":tru,"mode":shuangpin})",
         [](Config&) {}},
        {R"("hotkeys":{"mode":5,"prev":"\x","next":"\ud83d","ctrl_hint":"yes"})", [](Config&) {}},
        {"\"hotkeys\":{\"mode\":\"a\tb\",\"prev\":\"\\u0000\",\"next\":[\"x\"],\"ctrl_hint\":null}",
         [](Config&) {}},
        // Bytes of a legacy code page, and tone keys that would be cut inside a character.
        {"\"hotkeys\":{\"prev\":\"\xC9\xCF\"},\"input\":{\"semi_finals\":\"\xB9\"},"
         "\"tone\":{\"keys\":\"abc\xE4\xB8\x80\"}",
         [](Config&) {}},
        {R"("appearance":{"opacity":50x,"theme":["dark"],"vpanel_pin":+1},)"
         R"("candidates":{"long_words":08,"layout":"abc","short_py":1.})",
         [](Config& c) { c.shuangpin_long_words = 0; }},
        // A text that has lost its closing quote takes nothing from the next line.
        {"\"hotkeys\":{\"prev\":\"abc,\n\"next\":\"x\",\"ctrl_hint\":true}",
         [](Config& c) { c.next = "x", c.ctrl_hint = true; }},
    };
    for (const auto& [text, expect] : cases) {
        Config expected;
        expect(expected);
        EXPECT_EQ(read(text), expected) << text;
    }
}

TEST(ConfigFile, ATextWithABraceIsReadAcrossEveryLineEnd) {
    // Both settings that follow the brace must arrive, and the value true stands on a line of its
    // own after its colon.
    Config expected{.prev = "}", .ctrl_hint = true, .vpanel_shift = 1};
    for (const std::string_view end : {"\n", "\r\n", "\r"}) {
        const std::string text = "{" + std::string(end) + R"(  "hotkeys":{"prev":"}",)" +
                                 std::string(end) + R"(    "ctrl_hint":)" + std::string(end) +
                                 R"(true,"vpanel_shift":1})" + std::string(end) + "}";
        EXPECT_EQ(read(text), expected) << text;
    }
}

TEST(ConfigFile, TextsAreWrittenSoThatTheFileStaysJson) {
    Config config;
    config.hotkeys_mode = "\"";
    config.prev = R"(\"{}[]/)";
    // In this raw literal the backslash and the quote are two characters, and each needs an escape
    // of its own in the file.
    config.next = "\t\x01\n上";
    config.trigger_key = "\\";
    config.semi_finals = "i\"ng";
    // Finals are indexed by letter from a, so q is 16.
    config.finals['q' - 'a'] = "o\\u";
    config.use_default_layout = false;
    const std::string text = written(config);
    EXPECT_NE(text.find(R"("mode":"\"")"), std::string::npos) << text;

    // An independent parser judges the file, because the project's own reader is tolerant and
    // could accept text that is not JSON. A syntax error throws here and fails the test.
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["hotkeys"]["mode"], "\"");
    EXPECT_EQ(json["hotkeys"]["prev"], R"(\"{}[]/)");
    EXPECT_EQ(json["hotkeys"]["next"], "\t\x01\n上");
    EXPECT_EQ(json["user1_dict"]["trigger_key"], "\\");
    EXPECT_EQ(json["hotkeys"]["ctrl_hint"], false);
    EXPECT_EQ(read(text), config);
    // Saving what was just read must not escape a text a second time.
    EXPECT_EQ(written(read(text)), text);
    EXPECT_EQ(read(R"("hotkeys":{"mode":"\""})").hotkeys_mode.view(), "\"");
}

TEST(ConfigFile, EditedSettingsSurviveASaveAndALoad) {
    Config config;
    // The default finals of c are ua and ie, so an emptied key has to be told from one that the
    // file does not mention.
    config.finals['c' - 'a'] = "";
    config.finals['q' - 'a'] = "ou iu";
    config.semi_finals = "ing uai";
    // Zero means no key, which the file spells none; it must not read back as the default a.
    config.zh_key = 0;
    config.shuangpin_scheme = ShuangpinScheme::Legacy1;
    config.prev = "上页";
    config.theme = Theme::Dark;
    // The setting is a negative height, while the file holds a positive size: 20 is read as -26,
    // and what is written for -26 must read back as the same.
    config.font_size = -26;
    EXPECT_EQ(read(written(config)), config);

    // With the finals of all letters empty, the defaults for c, d, s and z must not come back.
    config.finals = {};
    EXPECT_EQ(read(written(config)), config);
}

TEST(ConfigFile, AUtf16FileIsRead) {
    Config expected;
    expected.mode = InputMode::Shuangpin;
    EXPECT_EQ(
        read(encodeText(R"({"input" : {"mode" : "shuangpin"}})", TextEncoding::Utf16LittleEndian)),
        expected);
}

TEST(ConfigFile, ValuesThatCannotBeWrittenBecomeTheDefaults) {
    Config config;
    // The save replaces each of these values by its default, here a, so the result is the default
    // file byte for byte.
    config.zh_key = 'x';
    config.shuangpin_scheme = ShuangpinScheme{9};
    config.theme = Theme{-1};
    config.font_size = -11;
    EXPECT_EQ(written(config), kDefaultFile);
}

TEST(ConfigFile, TellsMissingFromUnreadableAndReportsAFailedSave) {
    const TempFolder folder;
    // A setting away from its default shows that a load resets the Config even when there is no
    // file to read.
    Config config{.english = true};
    EXPECT_EQ(loadConfig(config, folder / "none.json"), ReadStatus::Missing);
    EXPECT_EQ(config, Config{});
    // An empty file counts as missing, while a path that exists but cannot be read as a file, here
    // a folder, is unreadable.
    EXPECT_EQ(loadConfig(config, folder.write("empty.json", "")), ReadStatus::Missing);
    EXPECT_EQ(loadConfig(config, folder.path()), ReadStatus::Unreadable);
    EXPECT_EQ(config, Config{});
    // The parent of this path is a file and not a folder, so nothing can be created there.
    EXPECT_FALSE(saveConfig(config, folder / "empty.json" / "config.json"));
}

TEST(ConfigFile, AFileOfTextThatCannotBeReadIsKeptUnderANameThatSaysSo) {
    const TempFolder folder;
    // FF FE and two zero bytes are the UTF-32 mark. The length of 8 is given because the zero
    // bytes would end a plain literal.
    const std::string_view wide = {"\xFF\xFE\0\0{\0\0\0", 8};
    const Path path = folder.write("config.json", wide);
    Config config{.english = true};
    // The load moves the file to another name and reports it as missing, so a later save can
    // create a new one without destroying the old bytes.
    EXPECT_EQ(loadConfig(config, path), ReadStatus::Missing);
    EXPECT_EQ(config, Config{});
    EXPECT_FALSE(fileExists(path));
    const Path kept = keptAsideName(path, kUnreadableMark);
    const LocalTime today = localTime();
    EXPECT_EQ(pathText(kept.filename()), formatText("config.unreadable-%04d%02d%02d.json",
                                                    today.year, today.month, today.day));
    EXPECT_EQ(readWholeFile(kept).bytes, wide);
    EXPECT_EQ(configKeptAside(path), kept);

    // Once more on the same day, neither kept file is replaced.
    folder.write("config.json", "\xFF\xFE!");
    EXPECT_EQ(loadConfig(config, path), ReadStatus::Missing);
    EXPECT_EQ(readWholeFile(kept).bytes, wide);
    EXPECT_EQ(readWholeFile(keptAsideName(path, kUnreadableMark, 2)).bytes, "\xFF\xFE!");
    // With two files kept, the one with the higher number is reported.
    EXPECT_EQ(configKeptAside(path), keptAsideName(path, kUnreadableMark, 2));
    // Files kept for config.json do not count for another name in the same folder.
    EXPECT_EQ(configKeptAside(folder / "other.json"), std::nullopt);
}

TEST(ConfigFile, AChangeIsMadeToTheNewestSettingsAndToNothingElse) {
    const TempFolder folder;
    const Path path = folder / "config.json";
    const auto english = [](Config& config) { config.english = true; };
    Config mine{.theme = Theme::Dark};
    // Empty for the first call, when there is no file yet. The same object goes into each later
    // call and carries over what the previous one left in it.
    std::optional<FileStamp> stamp;
    EXPECT_TRUE(changeConfigFile(path, mine, stamp, english));
    EXPECT_EQ(read(folder.read("config.json")), (Config{.english = true, .theme = Theme::Dark}));

    // Another application's settings are taken in first, and only what the change sets is set.
    ASSERT_TRUE(saveConfig({.punctuation_chinese = false}, path));
    Config shown = mine;
    shown.fullwidth = true;
    // The difference between mine and shown is fullwidth alone. It is applied to the file's newer
    // settings, so english and the dark theme, which that file no longer has, disappear from mine.
    EXPECT_TRUE(changeConfigFile(path, mine, stamp, configDifference(mine, shown)));
    const Config expected{.fullwidth = true, .punctuation_chinese = false};
    EXPECT_EQ(mine, expected);
    EXPECT_EQ(read(folder.read("config.json")), expected);

    // A file that cannot be read is left, and the change is the caller's alone.
    Config unread;
    // A folder stands in the file's place, so the call fails, yet the change still reaches the
    // caller's Config.
    EXPECT_FALSE(changeConfigFile(folder.path(), unread, stamp, english));
    EXPECT_EQ(unread, Config{.english = true});
}

TEST(ShuangpinKeyTable, FinalsFollowTheLayout) {
    Config config;
    config.finals[0] = "ou";
    config.semi_finals = "ing";
    // Builds the table anew at each call to see the latest settings. The texts are views that are
    // used after the table is gone, so their characters must live outside it; config outlives the
    // calls.
    const auto finals = [&] {
        const ShuangpinKeyTable table = buildShuangpinKeyTable(config);
        return std::vector{table.finals[0], table.finals['z' - 'a'], table.semiFinals};
    };
    using Texts = std::vector<std::string_view>;
    // The default layout hides the user's own finals. The 56 layout then adds ai for z but still
    // hides ou and ing, which appear once the default layout is switched off.
    EXPECT_EQ(finals(), (Texts{"", "", ""}));
    config.use_56_layout = true;
    EXPECT_EQ(finals(), (Texts{"", "ai", ""}));
    config.use_default_layout = false;
    EXPECT_EQ(finals(), (Texts{"ou", "ai", "ing"}));
}

TEST(ShuangpinKeyTable, TheDecoderGetsTheKeysOfTheSchemeAndTheFuzzyMasterSwitch) {
    // Scheme C takes its key from c_zh_key, which is v by default, and not from zh_key. The single
    // switch z_zh is still on here, so fuzzyZ is false because of the master switch.
    applyDecoderSettings({.shuangpin_scheme = ShuangpinScheme::C, .fuzzy_all = false});
    EXPECT_TRUE(shuangpinState().schemeC);
    EXPECT_EQ(shuangpinState().zhKey, 'v');
    EXPECT_FALSE(shuangpinState().fuzzyZ);

    // The decoder's state outlives the call, so applying the defaults shows that each value is set
    // back, and it leaves the defaults for tests that run later.
    applyDecoderSettings({});
    EXPECT_FALSE(shuangpinState().schemeC);
    EXPECT_EQ(shuangpinState().zhKey, 'a');
    EXPECT_TRUE(shuangpinState().fuzzyZ);
}

}  // namespace
}  // namespace zavu
