#pragma once

#include "ui/settings/dictionary_list.h"
#include "ui/settings/settings_bridge.h"

namespace zavu {

// The words that the user composed, the longest unused first.
class UserWordList final : public DictionaryList {
public:
    explicit UserWordList(SettingsBridge& bridge) : m_bridge(bridge) {}

    void reload() override;
    int rowCount() const override;
    std::string rowText(int row) const override;
    ListSummary summary() const override;
    std::span<const std::string_view> toolbar() const override;
    void runCommand(int button, int row, Prompts& prompts) override;

private:
    int suggestedCleanup() const;
    void cleanUp(Prompts& prompts);
    void deleteWord(int row, Prompts& prompts);

    SettingsBridge& m_bridge;
    int m_wordCount = 0;
    std::vector<std::string> m_lines;
    std::vector<Path> m_keptAside;
};

}  // namespace zavu
