#include "tests/engine/engine_fixture.h"

#include "engine/candidate_display.h"
#include "tests/support/fixture_dict.h"

namespace zavu {

EngineTest::EngineTest() {
    useSettings(state, {});
    state.dicts.userDict.load(folder / "user_dict.txt");
    state.dicts.userCreated.load(folder / "user_created.txt");
}

EngineTest::~EngineTest() {
    useSettings(state, {});
}

void EngineTest::loadWords(std::string_view table) {
    // Windows does not replace a file that is still mapped.
    state.dicts.mainDict.unload();
    ASSERT_TRUE(state.dicts.loadMainDict(folder.write("words.dic", fixtureDict(table))));
}

void EngineTest::useShuangpin(ShuangpinScheme scheme) {
    g_config.mode = InputMode::Shuangpin;
    g_config.shuangpin_scheme = scheme;
    useSettings(state, g_config);
}

UpdateOutcome EngineTest::type(std::string_view keys) {
    useSettings(state, g_config);
    startOver(state);
    UpdateOutcome outcome = UpdateOutcome::EmptyInput;
    for (const char key : keys) outcome = typeKey(state, key);
    return outcome;
}

std::string EngineTest::shown(std::size_t count) const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < std::min(count, state.list.cands.size()); ++i) {
        texts.push_back(candidateDisplayText(state, static_cast<int>(i)));
    }
    return join(texts, " ");
}

std::string EngineTest::shownFor(std::string_view keys, std::size_t count) {
    type(keys);
    return shown(count);
}

void EngineTest::expectLists(std::initializer_list<Case> cases) {
    for (const auto& [keys, expected] : cases) EXPECT_EQ(shownFor(keys), expected) << keys;
}

void EngineTest::expectFirst(std::initializer_list<Case> cases) {
    for (const auto& [keys, expected] : cases) {
        EXPECT_EQ(shownFor(keys, splitBySpaces(expected).size()), expected) << keys;
    }
}

}  // namespace zavu
