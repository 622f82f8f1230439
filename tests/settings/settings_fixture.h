#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "tests/scenarios/scenario.h"
#include "tests/support/temp_folder.h"
#include "ui/settings/settings_editor.h"

namespace zavu {

using Texts = std::vector<std::string>;

// A user whose answers are settled beforehand.
class ScriptedUser final : public Prompts {
public:
    bool confirm(std::string_view question) override;
    void warn(std::string_view problem) override { told.emplace_back(problem); }
    void inform(std::string_view, std::string_view text) override { told.emplace_back(text); }
    bool edit(std::string_view title, std::span<DialogField> fields) override;
    std::optional<Path> chooseDictionaryFile() override { return file; }

    bool agrees = true;
    Texts types;  // Into the dialog's first fields.
    std::optional<Path> file;
    std::function<void()> meanwhile = [] {};  // Happens while a question or the dialog is open.

    std::string asked;
    Texts offered;  // What the dialog's fields held at first.
    Texts told;
};

class FakeBridge final : public SettingsBridge {
public:
    void reloadActiveConfig() override {}
    void reloadAuxDict(std::string_view) override {}
    int activeUserCreatedCount() const override { return static_cast<int>(words.size()); }
    Texts listActiveUserCreated(int count) const override;
    bool deleteActiveUserCreatedAt(int row) override;
    bool cleanupActiveUserCreated(int) override { return true; }
    std::vector<Path> activeLearningFilesKeptAside() const override { return keptAside; }

    Texts words;
    std::vector<Path> keptAside;
};

// The editor at its usual size, with an application-data folder of its own.
class SettingsFixture : public testing::Test {
protected:
    SettingsFixture();

    const SettingsView& view() const { return editor.view(); }
    void click(const RECT& target);
    // Flips a switch, or picks one of an item's options.
    void set(std::string_view label, std::string_view option = {});
    void runCommand(std::string_view label);
    Texts rows() const;

    TempFolder folder;
    host::ScopedVariable appData{"APPDATA", pathText(folder.path())};
    Config config;
    FakeBridge bridge;
    ScriptedUser user;
    SettingsEditor editor{config, bridge};
};

}  // namespace zavu
