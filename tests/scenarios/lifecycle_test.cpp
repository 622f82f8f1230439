/*
 * Takes the input method through registration, activation, loss of the foreground and changes to
 * config.json while it runs. The registration test runs regsvr32 as a separate process and looks
 * at the keys it leaves; it writes under HKEY_LOCAL_MACHINE and needs the rights for that. The
 * others type into a Scenario and compare the document, the visible windows and the saved
 * configuration, often choosing settings that differ from the defaults so that a lost or rewritten
 * file shows.
 */
#include <gtest/gtest.h>
#include <process.h>

#include <array>

#include "base/text.h"
#include "tests/scenarios/scenario.h"
#include "tests/support/held_lock.h"
#include "tools/text_host/candidate_finder.h"
#include "userdata/config_file.h"

namespace zavu::host {
namespace {

const std::wstring kClassId = L"{A1B2C3D4-E5F6-7890-ABCD-EF1234567890}";
// The paths name no root, because kTipKey is looked up under both the machine and the user.
const std::wstring kClassKey = L"SOFTWARE\\Classes\\CLSID\\" + kClassId;
const std::wstring kTipKey = L"SOFTWARE\\Microsoft\\CTF\\TIP\\" + kClassId;

// A null name reads the key's default value. The result code is dropped and the buffer starts
// zeroed, so a missing value comes back as an empty string.
std::string machineValue(const std::wstring& key, const wchar_t* name) {
    std::array<wchar_t, MAX_PATH> text{};
    DWORD size = sizeof text;
    RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text.data(), &size);
    return toUtf8(text.data());
}

bool keyExists(HKEY root, const std::wstring& name) {
    HKEY key = nullptr;
    // The key is closed only if it was opened. RegCloseKey returns zero on success, hence the
    // negation.
    return RegOpenKeyW(root, name.c_str(), &key) == ERROR_SUCCESS && !RegCloseKey(key);
}

int regsvr32(const wchar_t* switches, const Path& library) {
    // The spawn functions join their arguments with spaces and add no quotes, so a path with a
    // space would fall apart. For the same reason "/s /u" can be passed as one argument. The
    // result is the exit code of regsvr32, or -1 if it could not be started.
    const std::wstring quoted = L'"' + library.native() + L'"';
    return static_cast<int>(
        _wspawnlp(_P_WAIT, L"regsvr32", L"regsvr32", switches, quoted.c_str(), nullptr));
}

TEST(Registration, Regsvr32InstallsAndRemovesTheService) {
    Scenario scenario;
    const std::wstring profileKey =
        kTipKey + L"\\LanguageProfile\\0x00000804\\{B1C2D3E4-F5A6-7890-BCDE-F12345678901}";
    const std::wstring addInKey =
        L"SOFTWARE\\Microsoft\\CTF\\LangProfileAddIn\\00000804\\" + kClassId;
    const std::wstring displayAttributeKey =
        L"SOFTWARE\\Microsoft\\CTF\\DisplayAttributes\\{C1D2E3F4-A5B6-7890-CDEF-1234567890AB}";
    // Another product's, under a number that registration never writes.
    const std::wstring layoutKey =
        L"SYSTEM\\CurrentControlSet\\Control\\Keyboard Layouts\\E0220804";
    HKEY layout = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, layoutKey.c_str(), 0, nullptr, 0, KEY_WRITE,
                              nullptr, &layout, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(layout);

    ASSERT_EQ(regsvr32(L"/s", scenario.libraryPath()), 0);
    EXPECT_EQ(machineValue(kClassKey + L"\\InProcServer32", nullptr),
              pathText(scenario.libraryPath()));
    EXPECT_EQ(machineValue(kClassKey + L"\\InProcServer32", L"ThreadingModel"), "Apartment");
    EXPECT_EQ(machineValue(profileKey, L"Description"), "岚杏拼音 6.5");
    // With index -1 and no room for handles, ExtractIconExW returns the number of icons, so the
    // registered path must lead to a file that has one.
    EXPECT_GE(ExtractIconExW(toWide(machineValue(profileKey, L"IconFile")).c_str(), -1, nullptr,
                             nullptr, 0),
              1u);
    EXPECT_TRUE(keyExists(HKEY_CURRENT_USER, addInKey));
    EXPECT_EQ(machineValue(displayAttributeKey, L"Description"), "ZAVU Input");
    ComPtr<ITfTextInputProcessor> service;
    // The values above show only what was written; this shows that COM finds the class and can
    // load the library.
    EXPECT_EQ(
        CoCreateInstance(kServiceClass, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&service)),
        S_OK);

    ASSERT_EQ(regsvr32(L"/s /u", scenario.libraryPath()), 0);
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, kClassKey));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, kTipKey));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, kTipKey));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, addInKey));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, displayAttributeKey));
    EXPECT_TRUE(keyExists(HKEY_LOCAL_MACHINE, layoutKey));
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, layoutKey.c_str());
}

TEST(Lifecycle, WithoutADictionaryEnterStillCommitsTheLetters) {
    // Space after nihao finds no candidate and leaves nothing in the document. Enter commits the
    // letters of zhongguo, and the comma still becomes a Chinese one.
    expectDocuments({.hasDictionary = false}, {{"nihao<Space>zhongguo<Enter>,", "zhongguo，"}});
}

TEST(Lifecycle, LosingTheForegroundDropsTheInput) {
    Scenario scenario;
    scenario.type("hao");
    scenario.host().framework().notifyForeground(false);
    EXPECT_FALSE(findWindow(kCandidateWindowClass));
    scenario.host().framework().notifyForeground(true);
    // Had hao survived, 1 would have chosen its first candidate.
    EXPECT_EQ(scenario.type("1"), "1");
}

TEST(Lifecycle, DeactivationDropsTheInputAndKeepsTheModes) {
    Scenario scenario;
    scenario.type("<Ctrl+Shift+/>ni");
    scenario.host().deactivate();
    // Neither the candidate window for ni nor the status bar may stay behind.
    EXPECT_EQ(visibleWindows(), std::vector{scenario.host().editor().frame()});
    EXPECT_EQ(scenario.type("hao"), "hao");
    scenario.host().activate();
    // The reading in brackets shows that the mode switched on before the deactivation is still on,
    // while ni has gone.
    EXPECT_EQ(scenario.type("haox<Space>"), "hao好(hǎo)");
}

TEST(Lifecycle, AChangedConfigurationIsPickedUpWithinASecond) {
    Scenario scenario({.config = {.english = true}});
    scenario.type("a");
    ASSERT_TRUE(saveConfig({.punctuation_chinese = false}, scenario.userPath("config.json")));
    const DWORD savedAt = GetTickCount();
    // The unsigned difference holds when the tick count wraps: from 0xFFFFFF00 to 0x300 it is
    // 0x400, or 1024.
    ASSERT_TRUE(waitUntil([&] { return GetTickCount() - savedAt > 1000; }));
    EXPECT_EQ(scenario.type("wo<Space>,"), "a我,");
}

TEST(Lifecycle, AConfigurationEditedByHandKeepsItsSettingsThroughASwitch) {
    Scenario scenario({.moreWords = "无言 u2-ian2 100 n\n无疑 u2-i2 100 n\n",
                       .userFiles = {{"config.json",
                                      "{\r\n  \"input\" : {\"mode\" : \"shuangpin\",\r\n"
                                      "    \"english\"\t: false}\r\n}\r\n"}}});
    EXPECT_EQ(scenario.type("uimd<Space>"), "无言");
    scenario.type("<Shift>");
    // The whole Config is compared, so the switch may change english alone and must keep the
    // shuangpin mode read from the file.
    EXPECT_EQ(scenario.savedConfig(), (Config{.mode = InputMode::Shuangpin, .english = true}));
}

TEST(Lifecycle, AModeSwitchedWhileTheFileIsHeldIsSavedWithTheNext) {
    Scenario scenario;
    const Path path = scenario.userPath("config.json");
    {
        const HeldLock held(path);
        scenario.type("<Ctrl+.>");
        // The switch could not be written while the file is held; it lives on in memory only.
        EXPECT_TRUE(scenario.savedConfig().punctuation_chinese);
        ASSERT_TRUE(saveConfig({.theme = Theme::Dark}, path));
        // Long enough for the newer file to be noticed, which must not take the switch back.
        const DWORD savedAt = GetTickCount();
        ASSERT_TRUE(waitUntil([&] { return GetTickCount() - savedAt > 1000; }));
        EXPECT_EQ(scenario.type(","), ",");
    }
    scenario.type("<Shift>");
    // Three sources meet here: english from this Shift, the punctuation from the switch that could
    // not be saved, and the theme from the other writer.
    EXPECT_EQ(scenario.savedConfig(),
              (Config{.english = true, .punctuation_chinese = false, .theme = Theme::Dark}));
}

TEST(Lifecycle, AMissingConfigurationIsWrittenWithTheDefaults) {
    // Dark is not the default, so a file written from the old settings would be told apart from
    // one with the defaults.
    Scenario scenario({.config = {.theme = Theme::Dark}});
    ASSERT_TRUE(DeleteFileW(scenario.userPath("config.json").c_str()));
    scenario.restart();
    EXPECT_EQ(scenario.savedConfig(), Config{});
}

TEST(Lifecycle, AConfigurationThatCannotBeReadIsLeftAlone) {
    Scenario scenario({.config = {.theme = Theme::Dark}});
    // Without FILE_SHARE_READ other attempts to read fail, while writing and deleting stay
    // allowed. A program that took the failed read for a missing file could therefore overwrite it
    // with the defaults.
    const HANDLE noReaders =
        CreateFileW(scenario.userPath("config.json").c_str(), GENERIC_READ,
                    FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    scenario.restart();
    EXPECT_EQ(scenario.type("hao<Space>"), "好");
    // The handle has to go first, or savedConfig could not read the file either.
    CloseHandle(noReaders);
    EXPECT_EQ(scenario.savedConfig().theme, Theme::Dark);
}

}  // namespace
}  // namespace zavu::host
