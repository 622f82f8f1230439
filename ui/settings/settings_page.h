#pragma once

namespace zavu {

// In the order of the sidebar.
enum class SettingsPage {
    General,
    Tones,
    Fuzzy,
    Shuangpin,
    FunctionKeys,
    Appearance,
    Display,
    UserWords,
    CustomPhrases,
    AuxDicts,
    About,
};

inline constexpr int kSettingsPageCount = static_cast<int>(SettingsPage::About) + 1;

}  // namespace zavu
