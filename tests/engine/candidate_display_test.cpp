#include "engine/candidate_display.h"

#include "engine/toned_pinyin.h"
#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

class CandidateDisplayTest : public EngineTest {
protected:
    CandidateDisplayTest() {
        loadWords(R"(
            东西 dong1-fi 80
            西 fi1 70
            西 fi1o 20 n o
            一 i1 100
            中 zhong1 90
            总 zong3 70)");
    }

    void expectPinyin(std::initializer_list<Case> cases) {
        for (const auto& [keys, expected] : cases) {
            type(keys);
            replaceWithPinyinCandidates(state);
            EXPECT_EQ(shown(), expected) << keys;
        }
    }
};

TEST_F(CandidateDisplayTest, ShowsTheTypedPinyinInStandardSpelling) {
    expectPinyin({{"hao", "hāo háo hǎo hào"}, {"jiux", "jiǔ"}, {"xiaolvy", "xiaolǜ"}});
    useShuangpin(ShuangpinScheme::A);
    expectPinyin({{"zjx", "zǒng"},
                  {"zhj", "zhong"},
                  {"xtfiv", "xiaoxī"},
                  {"i", "yi"},
                  {"b", ""},
                  {"bxfi", "bǐxi"}});
    state.creation = {.wordCreating = true, .createdSyllables = 1};
    expectPinyin({{"zhjfi", "xi"}});
}

TEST_F(CandidateDisplayTest, TonesComeFromTheDictionaryForDisplayAndFromTheKeysForLearning) {
    const DictEntry& word = dict().entryAt(0);
    const DictEntry& suffixRecord = dict().entryAt(3);
    EXPECT_EQ(entryDisplayPinyin(dict(), word), "dong1fi1");
    EXPECT_EQ(entryDisplayPinyin(dict(), suffixRecord), "fi1");
    type("xidongvxi");
    EXPECT_EQ(entryPinyinForLearn(state, suffixRecord, 0), "fi");
    EXPECT_EQ(entryPinyinForLearn(state, word, 1), "dong1 fi");
}

}  // namespace
}  // namespace zavu
