/*
 * Checks the pinyin shown for typed keys, for candidates and for records about to be learned. The
 * fixture's records deliberately differ in how much they tell about tones: some carry one, some
 * none, and some file a character under its initial alone. Display text uses tone marks and
 * standard spelling, while the other functions return stored spelling with tone digits. The tests
 * type keys or fill the candidate list by hand, then compare the text.
 */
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
            总 zong3 70
            个 ge 60 q 5
            个 ge 50 q 0
            个 ge3 10 q 3
            个 ge4 40 q 4
            这个 zhe4-ge 50
            起来 qi-lai 40
            起 qi3 60
            来 lai2 60
            这 z 55
            这 zhe4 50
            个 g 45)");
    }

    // Without a code the first record of that text in dictionary order is returned. The text has
    // to be in the word list above, because the search result is dereferenced directly.
    const DictEntry& entryOf(std::string_view text, std::string_view code = {}) const {
        const auto entries = dict().entries();
        return *std::ranges::find_if(entries, [&](const DictEntry& entry) {
            return entry.wordText() == text && (code.empty() || entry.syllableCode(0) == code);
        });
    }

    // The pinyin candidates replace the list that typing produced, so shown() sees pinyin and no
    // words.
    void expectPinyin(std::initializer_list<Case> cases) {
        for (const auto& [keys, expected] : cases) {
            type(keys);
            replaceWithPinyinCandidates(state);
            EXPECT_EQ(shown(), expected) << keys;
        }
    }
};

TEST_F(CandidateDisplayTest, ShowsTheTypedPinyinInStandardSpelling) {
    // One toneless Quanpin syllable is offered in all four tones; a tone key such as x in "jiux"
    // leaves one. In "xiaolvy" only the last syllable was given a tone, so xiao stays bare.
    expectPinyin({{"hao", "hāo háo hǎo hào"}, {"jiux", "jiǔ"}, {"xiaolvy", "xiaolǜ"}});
    useShuangpin(ShuangpinScheme::A);
    expectPinyin({{"zjx", "zǒng"},
                  {"zhj", "zhong"},
                  {"xtfiv", "xiaoxī"},
                  {"i", "yi"},
                  {"b", ""},
                  {"bxfi", "bǐxi"}});
    // With one syllable already turned into part of a word, zhong is skipped and the pinyin starts
    // at xi.
    state.creation = {.wordCreating = true, .createdSyllables = 1};
    expectPinyin({{"zhjfi", "xi"}});
}

// A syllable stored without a tone is neutral, unless nothing in the record tells its tone: a
// character's plain record, or a word with no tone at all.
TEST_F(CandidateDisplayTest, ShowsANeutralSyllableWithoutAMark) {
    state.modes.pinyinPersist = true;
    // 东西 and 这个 have a tone on their first syllable, so the bare second one is neutral. 起来 has
    // none at all, and its tones come from the records of 起 and 来.
    for (const auto& [keys, expected] :
         {Case{"dx", "dōng xi"}, {"zg", "zhè ge"}, {"ql", "qǐ lái"}}) {
        type(keys);
        EXPECT_EQ(shown(1), expected) << keys;
    }
    const auto shownAs = [&](std::string_view text, char classDigit) {
        const auto entries = dict().entries();
        const auto entry = std::ranges::find_if(entries, [&](const DictEntry& candidate) {
            return candidate.wordText() == text && candidate.classDigit() == classDigit;
        });
        // A candidate refers to its record by position in the dictionary, hence the distance from
        // the first entry.
        state.list.cands = {{.entry = static_cast<EntryIndex>(entry - entries.begin())}};
        return candidateDisplayText(state, 0);
    };
    EXPECT_EQ(shownAs("个", '5'), "ge");
    // Class digit 0 settles nothing, and the result is the tone of the record ge4, whose frequency
    // of 40 exceeds the 10 of ge3.
    EXPECT_EQ(shownAs("个", '0'), "gè");
}

TEST_F(CandidateDisplayTest, TonesComeFromTheDictionaryForWordsMadeAndFromTheKeysForLearning) {
    // These two records are picked by position, so changing the word list above can make the
    // numbers point elsewhere.
    const DictEntry& word = dict().entryAt(0);
    const DictEntry& suffixRecord = dict().entryAt(3);
    EXPECT_EQ(entryDisplayPinyin(state.dicts, word), "dong1fi0");
    EXPECT_EQ(entryDisplayPinyin(state.dicts, suffixRecord), "fi1");
    EXPECT_EQ(entryDisplayPinyin(state.dicts, entryOf("起来")), "qi3lai2");
    // The v is the first-tone key, giving xi, dong1, xi. The last argument below is the syllable
    // at which the record starts: from 0 the untoned xi gives "fi", although the record itself has
    // tone 1.
    type("xidongvxi");
    EXPECT_EQ(entryPinyinForLearn(state, suffixRecord, 0), "fi");
    EXPECT_EQ(entryPinyinForLearn(state, word, 1), "dong1 fi");
    // The tone typed, not the one the word is stored with.
    type("xidongyxi");
    EXPECT_EQ(entryPinyinForLearn(state, word, 1), "dong4 fi");
}

// The word list files the commonest characters under their initial alone as well.
TEST_F(CandidateDisplayTest, ACharacterFiledUnderItsInitialReadsAsItsSyllable) {
    const DictEntry& zhe = entryOf("这", "z");
    const DictEntry& ge = entryOf("个", "g");
    // No tone was typed, so the learned form has none, but the initial z is still widened to zhe.
    // For display the tone comes from the other record, zhe4.
    EXPECT_EQ(entryPinyinForLearn(state, zhe, 0), "zhe");
    EXPECT_EQ(entryDisplayPinyin(state.dicts, zhe), "zhe4");
    EXPECT_EQ(entryDisplayPinyin(state.dicts, ge), "ge0");

    state.modes.pinyinMode = true;
    state.list.cands = {{.entry = static_cast<EntryIndex>(&zhe - dict().entries().data())},
                        {.entry = static_cast<EntryIndex>(&ge - dict().entries().data())}};
    EXPECT_EQ(candidateDisplayText(state, 0), "zhè");
    EXPECT_EQ(candidateDisplayText(state, 1), "ge");
}

}  // namespace
}  // namespace zavu
