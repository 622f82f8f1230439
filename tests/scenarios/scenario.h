#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"
#include "tools/text_host/desktop.h"
#include "tools/text_host/keyboard.h"
#include "tools/text_host/text_host.h"
#include "userdata/config.h"

// Tests through the real DLL. key_notation.h says how keys are written, and desktop.h has the
// mouse and the windows. Run one with: scripts/wine win64 build/win64/NAME_tests.exe
namespace zavu::host {

using TextsByName = std::map<std::string, std::string>;

struct Options {
    Config config;
    ControlKind control = ControlKind::Edit;
    Quirk quirk = Quirk::None;
    bool hasDictionary = true;
    Path dictionaryFolder;    // Whose dictionaries and indexes to take instead of the small one.
    std::string moreWords;    // Rows as fixtureDict reads them, besides those of scenario_words.h.
    TextsByName userFiles;    // Put into the user data folder, such as "bh.txt".
    TextsByName environment;  // Set before the DLL is loaded.
};

// Sets an environment variable until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const std::string& name, const std::string& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    std::wstring m_name;
    std::string m_previous;
};

// A new user at a new installation: a copy of the DLL beside a small dictionary, application-data
// and temporary folders of its own, and the text host running. One at a time.
class Scenario {
public:
    explicit Scenario(const Options& options = {});

    // Returns the document afterwards.
    std::string type(std::string_view keys);
    std::string document() { return m_host->editor().text(); }
    TextHost& host() { return *m_host; }

    // Ends the host, which unloads the DLL, and starts it again with an empty document.
    void restart();
    void stop() { m_host.reset(); }

    Path libraryPath() const { return m_root / kLibraryName; }
    Path userPath(std::string_view name) const { return m_root / "ZAVU" / name; }
    std::string userFile(std::string_view name) const;
    Config savedConfig() const;

    // For a developer to look at: saves NAME.png in the folder that ZAVU_SCREENSHOTS names, if any.
    void screenshot(std::string_view name) const;

private:
    ControlKind m_control;
    Quirk m_quirk;
    TempFolder m_root;
    std::deque<ScopedVariable> m_variables;
    std::optional<TextHost> m_host;
};

struct TypingCase {
    std::string keys;
    std::string document;
};

// Types each case in a scenario of its own and compares the document.
void expectDocuments(const Options& options, std::initializer_list<TypingCase> cases);

}  // namespace zavu::host
