#include "engine/pinyin_keys.h"

#include <random>

#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

class PinyinKeysTest : public EngineTest {
protected:
    PinyinKeysTest() {
        loadWords(R"(
            你 ni3 100
            好 hao3 100
            其 qi2 90
            先 fian1 90
            中 zhong1 90
            压 ia1 80)");
    }

    // Each syllable with its tone and, after a plus, its suffix letter; the pending keys last.
    std::string syllables() const {
        const TypedInput& input = state.input;
        std::vector<std::string> parts = input.syllables;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (input.tones.at(i)) parts[i] += std::to_string(input.tones[i]);
            if (input.suffixLetters.at(i)) parts[i] += {'+', input.suffixLetters[i]};
        }
        if (!input.curSyllable.empty()) parts.push_back("[" + input.curSyllable + "]");
        return join(parts, " ");
    }

    void expectSyllables(std::initializer_list<Case> cases) {
        for (const auto& [keys, expected] : cases) {
            type(keys);
            EXPECT_EQ(syllables(), expected) << keys;
            EXPECT_EQ(state.input.m_pinyinBuf, keys);
        }
    }

    void backspace() {
        deleteLastKey(state);
        updateCandidates(state);
    }
};

TEST_F(PinyinKeysTest, SchemeA) {
    useShuangpin(ShuangpinScheme::A);
    expectSyllables({
        {"nihp", "ni hp"},   {"nixy", "ni4"},        {"nv", "nv"},           {"fv", "fv"},
        {"bv", "b1"},        {"av", "a1"},           {"ab", "a [b]"},        {"ag", "ag"},
        {"zh", "[zh]"},      {"zhx", "zhi3"},        {"zhj", "zhj"},         {"bqi", "b qi"},
        {"nih", "ni+h [h]"}, {"nij", "ni+o [j]"},    {"nijk", "ni jk"},      {"nioy", "ni4+o"},
        {"nixoy", "ni3+o"},  {"nihpoy", "ni hp o4"}, {"nihprv", "ni hp1+r"}, {"n'h", "n+h [h]"},
        {"nHp", "n hp"},     {"n;", "n;"},
    });
}

TEST_F(PinyinKeysTest, SchemeB) {
    useShuangpin(ShuangpinScheme::B);
    expectSyllables(
        {{"aj", "zhj"}, {"fh", "ang"}, {"ox", "shi3"}, {"niaj", "ni zhj"}, {"niph", "ni ao"}});
}

TEST_F(PinyinKeysTest, SchemeCPrefersASyllableToATone) {
    useShuangpin(ShuangpinScheme::C);
    expectSyllables({{"nix", "ni3"},
                     {"nixk", "ni xk"},
                     {"niyxk", "ni4 xk"},
                     {"nivx", "ni zhi3"},
                     {"nixhp", "ni3 hp"},
                     {"niya", "ni ia"},
                     {"of", "ang"}});
    g_config.tone_enabled = false;
    expectSyllables({{"nix", "ni [x]"}});
}

TEST_F(PinyinKeysTest, VStartsTheVModeUnlessTheSchemeNeedsIt) {
    useShuangpin(ShuangpinScheme::A);
    expectSyllables({{"v", ""}});
    useShuangpin(ShuangpinScheme::C);
    expectSyllables({{"v", "[v]"}, {"V", ""}});
}

TEST_F(PinyinKeysTest, BackspaceRestoresTheStateBeforeTheLastKey) {
    constexpr std::string_view kKeys = "abcdefghijklmnopqrstuvwxyzvwxyhiaorHA';-";
    std::mt19937 random(1);
    for (const auto scheme : {ShuangpinScheme::A, ShuangpinScheme::B, ShuangpinScheme::C}) {
        useShuangpin(scheme);
        for (int round = 0; round < 60; ++round) {
            type("n");
            std::vector<std::pair<std::string, int>> history;
            while (history.size() < 10) {
                history.emplace_back(syllables(), state.input.posTone);
                typeKey(state, kKeys[random() % kKeys.size()]);
            }
            for (; !history.empty(); history.pop_back()) {
                const std::string keys = state.input.m_pinyinBuf;
                backspace();
                ASSERT_EQ(state.input.m_pinyinBuf, keys.substr(0, keys.size() - 1));
                ASSERT_EQ(std::pair(syllables(), state.input.posTone), history.back()) << keys;
            }
        }
    }
}

TEST_F(PinyinKeysTest, BackspaceInWordCreationLeavesTheCommittedSyllables) {
    useShuangpin(ShuangpinScheme::B);
    type("nixfhajv");
    state.creation = {.wordCreating = true, .createdSyllables = 1};
    state.input.m_pinyinBuf = restOfShuangpinInput(state.input, 1);
    EXPECT_EQ(state.input.m_pinyinBuf, "angzhjv");
    for (const char* expected : {"ni3 ang zhj", "ni3 ang+z [zh]", "ni3 ang [z]", "ni3 ang"}) {
        deleteLastKey(state);
        EXPECT_EQ(syllables(), expected);
    }
}

}  // namespace
}  // namespace zavu
