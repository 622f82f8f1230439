/*
 * Stands in for the user and for the running input method, and turns labels into clicks. set() and
 * runCommand() look up rectangles in the editor's current layout and pass them to click(), so
 * tests take the same path as a mouse. ScriptedUser then answers whatever the editor asks.
 */
#include "tests/settings/settings_fixture.h"

#include "tests/settings/settings_targets.h"

namespace zavu {

bool ScriptedUser::confirm(std::string_view question) {
    asked = question;
    // Runs before the answer is given, so a test can change things while the question is still
    // open.
    meanwhile();
    return agrees;
}

bool ScriptedUser::edit(std::string_view title, std::span<DialogField> fields) {
    offered.clear();
    // Noted before confirm(), so the offered values are known even when the user declines. types
    // may be shorter than fields, whose remaining values then stay, but never longer.
    for (const DialogField& field : fields) offered.push_back(field.value);
    if (!confirm(title)) return false;
    for (std::size_t i = 0; i < types.size(); ++i) fields[i].value = types[i];
    return true;
}

Texts FakeBridge::listActiveUserCreated(int count) const {
    return {words.begin(), words.begin() + std::min(count, activeUserCreatedCount())};
}

bool FakeBridge::deleteActiveUserCreatedAt(int row) {
    words.erase(words.begin() + row);
    return true;
}

// The folder, APPDATA, config and bridge are declared before the editor and thus exist when it is
// built.
SettingsFixture::SettingsFixture() {
    editor.resize({.client = {0, 0, 980, 680}});
}

void SettingsFixture::click(const RECT& target) {
    editor.press(centreOf(target), user);
    editor.release(user);
}

void SettingsFixture::set(std::string_view label, std::string_view option) {
    for (const RECT& target : targetsOf(view().items, view().layout, label, option)) click(target);
}

void SettingsFixture::runCommand(std::string_view label) {
    // Afterwards told holds only what this command said.
    user.told.clear();
    click(view().layout.frame.toolbarButton(positionOf(view().list->toolbar(), label)));
}

Texts SettingsFixture::rows() const {
    Texts texts;
    for (int row = 0; row < view().list->rowCount(); ++row) {
        texts.push_back(view().list->rowText(row));
    }
    return texts;
}

}  // namespace zavu
