#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/bench/keystroke.h"

namespace zavu {

// An engine with the default settings, no words and empty learning dictionaries.
class EngineTest : public testing::Test {
protected:
    struct Case {
        std::string_view keys;
        std::string_view expected;  // Candidate texts separated by spaces.
    };

    EngineTest();
    ~EngineTest() override;

    // The table is that of fixtureDict.
    void loadWords(std::string_view table);
    void useShuangpin(ShuangpinScheme scheme);

    // Begins a new input. Changes to g_config take effect here.
    UpdateOutcome type(std::string_view keys);
    // The first `count` candidates, separated by spaces.
    std::string shown(std::size_t count = SIZE_MAX) const;
    std::string shownFor(std::string_view keys, std::size_t count = SIZE_MAX);

    // The list is exactly the expected one, or begins with it.
    void expectLists(std::initializer_list<Case> cases);
    void expectFirst(std::initializer_list<Case> cases);

    const MainDict& dict() const { return state.dicts.mainDict; }

    TempFolder folder;
    InputState state;
};

}  // namespace zavu
