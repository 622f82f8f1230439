/*
 * Checks the search that offers words for the syllables still open while a new word is put
 * together, and the toned pinyin that the finished word gets. The keys are typed first, since the
 * search works on the input they leave in the state, and its result replaces the list.
 */
#include "engine/shuangpin/word_creation_search.h"

#include "engine/toned_pinyin.h"
#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

class WordCreationSearchTest : public EngineTest {
protected:
    WordCreationSearchTest() {
        useShuangpin(ShuangpinScheme::A);
        loadWords(R"(
            大 da4 100
            平 ping2 80
            苹 ping2 30
            国 guo2 90
            果 guo3 70
            果 guo3o 20 n o
            光 guang1 60
            比 bi3 70
            派 pai4 50
            苹果 ping2-guo3 80
            苹果派 ping2-guo3-pai4 20)");
    }

    // The candidates for all but the first syllable.
    std::string restOf(std::string_view keys, WordCreationVariant variant) {
        type(keys);
        // The 1 is the number of syllables already settled, so da is skipped.
        wordCreationSearch(state, variant, 1);
        return shown();
    }
};

TEST_F(WordCreationSearchTest, OffersTheLongestWordsFirst) {
    // Words may be joined to cover more syllables: in dagoph, 国 and 平 make 国平, which is not in the
    // table. Shorter beginnings follow, down to single characters.
    const Case cases[] = {{"dago", "国 果"},
                          {"dagox", "果"},
                          {"dabx", "比"},
                          {"daphgo", "苹果 平 苹"},
                          {"daphgopd", "苹果派 苹果 平 苹"},
                          {"dagoph", "国平 国 果"},
                          {"daphgophgo", "苹果苹果 苹果平 苹果 平 苹"},
                          {"daphgodaphgo", "苹果大苹果 苹果大 苹果 平 苹"}};
    for (const auto& [keys, expected] : cases) {
        EXPECT_EQ(restOf(keys, WordCreationVariant::Start), expected) << keys;
    }
}

TEST_F(WordCreationSearchTest, AfterAUserWordOtherUserWordsComeFirst) {
    state.dicts.userCreated.learn("ping2guo2", "苹国", kUserWordBaseFrequency);
    EXPECT_EQ(restOf("daphgo", WordCreationVariant::UserCreated), "苹国 苹果 平 苹 国 果");
}

TEST_F(WordCreationSearchTest, TypingOnDoesNotBringTheCommittedSyllablesBack) {
    type("dago");
    // One syllable counts as settled, so the x sets tone 3 on go alone and 大 must not return to
    // the list.
    state.creation = {.wordCreating = true, .createdSyllables = 1};
    typeKey(state, 'x');
    EXPECT_EQ(shown(), "果");
}

TEST_F(WordCreationSearchTest, TheCreatedWordGetsAToneOnEverySyllable) {
    type("daxgob'");
    // A typed tone wins, so 大 becomes da3 although the table has da4. The others take theirs from
    // the table, even where only the initial b was typed.
    EXPECT_EQ(rebuildTonedPinyin(state, "大果比"), "da3guo3bi3");
    // 光 does not fit go, and two characters do not fit three syllables; either way there is no
    // pinyin at all.
    EXPECT_EQ(rebuildTonedPinyin(state, "大光比"), "");
    EXPECT_EQ(rebuildTonedPinyin(state, "大果"), "");
}

}  // namespace
}  // namespace zavu
