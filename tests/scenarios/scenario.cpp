/*
 * Lays out what the DLL will read before loading it: the library and its dictionary, then the
 * configuration and user files, then the environment, and last the host through restart(). After
 * that, type() sends keys and returns the whole document, while userFile() and savedConfig() read
 * what has reached the disk. When a scenario ends, the host goes first, then the environment is
 * put back, then the temporary folder goes, so the DLL doesn't outlive its surroundings.
 */
#include "tests/scenarios/scenario.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/system.h"
#include "tests/scenarios/scenario_words.h"
#include "tests/support/fixture_dict.h"
#include "userdata/config_file.h"

namespace zavu::host {
namespace {

// Wine would wait two seconds for a window manager whenever a window closes.
const LSTATUS g_unmanaged =
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\X11 Driver", L"Managed", REG_SZ, L"N", 4);

Path testedLibrary() {
    const Path named = environmentPath("ZAVU_TESTED_LIBRARY");
    return named.empty() ? modulePath().replace_filename(kLibraryName) : named;
}

// Copies what lies beside an installed DLL for it to read: the dictionaries and their indexes.
void copyDictionaries(const Path& from, const Path& to) {
    for (const auto& file : std::filesystem::directory_iterator(from)) {
        const Path& path = file.path();
        if (path.extension() != ".dic" && path.extension() != ".idx") continue;
        EXPECT_TRUE(CopyFileW(path.c_str(), (to / path.filename()).c_str(), FALSE))
            << pathText(path);
    }
}

// An empty value removes the variable, so putting back an empty previous value removes it as well.
void setVariable(const std::wstring& name, std::string_view value) {
    SetEnvironmentVariableW(name.c_str(), value.empty() ? nullptr : toWide(value).c_str());
}

}  // namespace

ScopedVariable::ScopedVariable(const std::string& name, const std::string& value)
    : m_name(toWide(name)), m_previous(environmentValue(name.c_str())) {
    setVariable(m_name, value);
}

ScopedVariable::~ScopedVariable() {
    setVariable(m_name, m_previous);
}

Scenario::Scenario(const Options& options) : m_control(options.control), m_quirk(options.quirk) {
    EXPECT_TRUE(CopyFileW(testedLibrary().c_str(), libraryPath().c_str(), FALSE));
    if (!options.dictionaryFolder.empty()) {
        copyDictionaries(options.dictionaryFolder, m_root.path());
    } else if (options.hasDictionary) {
        m_root.write("lanwxingy.dic", fixtureDict(std::string(kScenarioWords) + options.moreWords));
    }
    // Written before the user files, so a test can put its own bytes in place of this one by
    // naming "config.json" among them.
    EXPECT_TRUE(saveConfig(options.config, userPath("config.json")));
    for (const auto& [name, bytes] : options.userFiles) {
        EXPECT_TRUE(replaceFile(userPath(name), bytes));
    }

    // A ScopedVariable can be neither copied nor moved; a deque builds it in place and leaves it
    // there as more are added.
    for (const char* name : {"APPDATA", "TEMP", "TMP"}) {
        m_variables.emplace_back(name, pathText(m_root.path()));
    }
    // Set after the three above, so a test's own value for one of them wins.
    for (const auto& [name, value] : options.environment) m_variables.emplace_back(name, value);
    restart();
}

std::string Scenario::type(std::string_view keys) {
    m_host->type(keys);
    return document();
}

void Scenario::restart() {
    // A pointer left over a window's place would hover there.
    SetCursorPos(0, 0);
    // emplace destroys the previous host before building the next, so the DLL is released before
    // it is loaded again. The quirk belongs to the new host's framework and has to be set each
    // time.
    m_host.emplace(libraryPath(), m_control).framework().setQuirk(m_quirk);
}

std::string Scenario::userFile(std::string_view name) const {
    return readWholeFile(userPath(name)).bytes;
}

Config Scenario::savedConfig() const {
    Config config;
    EXPECT_EQ(loadConfig(config, userPath("config.json")), ReadStatus::Ok);
    return config;
}

void Scenario::screenshot(std::string_view name) const {
    const Path folder = environmentPath("ZAVU_SCREENSHOTS");
    if (folder.empty()) return;
    EXPECT_TRUE(saveScreenshot((folder / name).concat(".png")));
}

void expectDocuments(const Options& options, std::initializer_list<TypingCase> cases) {
    for (const auto& [keys, document] : cases) {
        SCOPED_TRACE(keys);
        Scenario scenario(options);
        std::string typed;
        // An exception fails this case and leaves its text empty; the remaining cases still run.
        EXPECT_NO_THROW(typed = scenario.type(keys));
        // Compared as a whole, a text would be printed byte by byte.
        EXPECT_TRUE(typed == document) << "expected: " << document << "\n     got: " << typed;
    }
}

}  // namespace zavu::host
