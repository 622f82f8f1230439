/*
 * Checks what choosing a candidate does: the text it commits, the keys it leaves for the next
 * choice and the words it stores. A test types an input, picks candidates by their visible text
 * through choose or pass, then looks at the remaining keys and at the two user dictionaries. Known
 * words are learned in userDict, while words pieced together from several choices go to
 * userCreated. Later tests cover the annotated pinyin, date formats, custom phrases and restoring
 * a snapshot.
 */
#include "engine/choice.h"

#include "engine/candidate_display.h"
#include "engine/input_reset.h"
#include "engine/pinyin_keys.h"
#include "engine/single_char_filter.h"
#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChoiceTest : public EngineTest {
protected:
    ChoiceTest() {
        loadWords(R"(
            我 uo3 130 r
            你 ni3 120 r
            好 hao3 120 a
            马 ma3 90 n
            妈 ma1 80 n
            西 fi1 80 f
            安 an1 80 a
            先 fian1 100 d
            啊 a1 60 y
            熊 fiong2 60 n
            们 men 100 k
            你好 ni3-hao3 110 v
            你们 ni3-men 100 r
            西安 fi1-an1 80 ns
        )");
    }

    // Picks the text, from the single characters if the list does not have it.
    Choice choose(std::string_view text) {
        // The first round searches the list as it stands; if that fails, the list is narrowed to
        // single characters and searched once more. A text found in neither round fails the test
        // and gives an empty Choice.
        for (int round = 0; round < 2; ++round) {
            for (int index = 0; index < std::ssize(state.list.cands); ++index) {
                if (candidateDisplayText(state, index) == text)
                    return chooseCandidate(state, index);
            }
            keepSingleCharacters(state);
        }
        ADD_FAILURE() << text << " is not among " << shown();
        return {};
    }

    // As Ctrl and a digit do.
    void pass(std::string_view text) {
        for (int index = 0; index < std::ssize(state.list.cands); ++index) {
            if (candidateDisplayText(state, index) == text) return passCandidate(state, index);
        }
        ADD_FAILURE() << text << " is not among " << shown();
    }

    // Continues the current input, with '\b' as the delete key. Candidates are rebuilt after each
    // key, so the list matches the keys when the next piece is chosen.
    void typeOn(std::string_view keys) {
        for (const char key : keys) {
            key == '\b' ? deleteLastKey(state) : handlePinyinKey(state, key, false);
            updateCandidates(state);
        }
    }

    // Joins reading and word into one string, such as "ni3hao3你好", so a single comparison covers
    // both.
    static std::vector<std::string> wordsOf(const user_dict& dict) {
        std::vector<std::string> words;
        for (const UserDictEntry& entry : dict.entries())
            words.push_back(entry.pinyin + entry.word);
        return words;
    }

    const std::string& keys() const { return state.input.m_pinyinBuf; }
};

TEST_F(ChoiceTest, TheRestOfAQuanpinInputKeepsItsSyllablesTonesAndTail) {
    // A separator or tone key directly after the chosen syllable goes with it: in "woxxian" the
    // first x is the tone of wo and the second begins xian. Separators, tones, capitals and
    // unfinished tails further on stay as typed.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"woxi'an", "xi'an"}, {"wo'nihao", "nihao"}, {"woxnixhaox", "nixhaox"},
        {"woxxian", "xian"},  {"wohaozh", "haozh"},  {"woHaoMa", "HaoMa"}};
    for (const auto& [typed, rest] : cases) {
        type(typed);
        EXPECT_EQ(choose("我").text, "我");
        EXPECT_EQ(keys(), rest) << typed;
    }
}

TEST_F(ChoiceTest, ALastLetterIsNotLostWhenTheRestAloneWouldReadItAsASuffix) {
    type("wonia");
    // The rest is "nia" after this choice and a bare "a" after the next. That "a" must remain a
    // syllable to choose, so that the finished word has all three readings.
    choose("我");
    choose("你");
    EXPECT_EQ(keys(), "a");
    choose("啊");
    EXPECT_FALSE(state.input.composing);
    EXPECT_THAT(wordsOf(state.dicts.userCreated), ElementsAre("uo3ni3a1我你啊"));
}

TEST_F(ChoiceTest, ASyllableTypedInPartLeavesNoTail) {
    type("xiong");
    const MatchResult bear = state.list.cands.front();
    type("maxion");
    choose("妈");
    // The record found for the full "xiong" is put into the list by hand, so that it is chosen
    // against the shorter "xion". The choice has to use up those keys without leaving a tail.
    state.list.cands = {bear};
    choose("熊");
    EXPECT_FALSE(state.input.composing) << keys();
}

TEST_F(ChoiceTest, TheRestOfACreatedWordCanBeEditedInQuanpin) {
    type("mahaoxian");
    choose("妈");
    // Four deletions remove "xian" from "haoxian", and "mani" then follows "hao". The piece
    // already chosen is untouched, so 妈 still heads the stored word.
    typeOn("\b\b\b\bmani");
    EXPECT_EQ(keys(), "haomani");
    for (const char* piece : {"好", "马", "你"}) choose(piece);
    EXPECT_THAT(wordsOf(state.dicts.userCreated), ElementsAre("ma1hao3ma3ni3妈好马你"));
}

TEST_F(ChoiceTest, TheRestOfACreatedWordCanBeEditedInShuangpin) {
    useShuangpin(ShuangpinScheme::A);
    type("nihpx");
    choose("你");
    // Deletes the tone key x from the remaining "hpx". The stored reading still has hao3, since it
    // comes from the chosen character and not from the keys.
    typeOn("\b");
    EXPECT_EQ(shown(), "好");
    typeOn("ma");
    choose("好");
    choose("妈");
    EXPECT_THAT(wordsOf(state.dicts.userCreated), ElementsAre("ni3hao3ma1你好妈"));
}

TEST_F(ChoiceTest, APiecePassedWithItsPinyinLeavesTheRestAsAnInputOfItsOwn) {
    struct PassCase {
        bool shuangpin;
        std::string_view typed, piece, rest, first;
    };
    // Quanpin cases have to come first, because the switch to Shuangpin is not undone within the
    // loop. Where 好马 is expected, it is composed from two characters, as the word list has no such
    // word.
    const PassCase cases[] = {
        {false, "nihaoma", "你", "haoma", "好马"}, {false, "nixhaoxma", "你", "haoxma", "好马"},
        {false, "nihao", "你好", "", ""},          {true, "nihpma", "你", "hpma", "好马"},
        {true, "nihpxma", "你好", "ma", "马"},     {true, "nihp", "你好", "", ""},
    };
    for (const auto& [shuangpin, typed, piece, rest, first] : cases) {
        if (shuangpin) useShuangpin(ShuangpinScheme::A);
        type(typed);
        pass(piece);
        EXPECT_EQ(keys(), rest) << typed;
        EXPECT_EQ(state.input.composing, !rest.empty()) << typed;
        EXPECT_FALSE(state.creation.wordCreating) << typed;
        EXPECT_EQ(shown(1), first) << typed;
    }
    // Passing a piece with its pinyin does not count as use, so nothing was learned from the six
    // cases.
    EXPECT_THAT(wordsOf(state.dicts.userDict), IsEmpty());
}

TEST_F(ChoiceTest, APiecePassedWhileAWordIsMadeEndsItWithoutStoringIt) {
    type("nihaoma");
    choose("你");
    pass("好");
    EXPECT_EQ(keys(), "ma");
    // 马 finishes the input, but the word begun with 你 ended when 好 was passed, so no part of it is
    // stored.
    choose("马");
    EXPECT_THAT(wordsOf(state.dicts.userCreated), IsEmpty());
}

TEST_F(ChoiceTest, ACreatedWordMarksItsNeutralSyllables) {
    for (const bool shuangpin : {false, true}) {
        if (shuangpin) useShuangpin(ShuangpinScheme::A);
        type(shuangpin ? "nimnhp" : "nimenhao");
        choose("你们");
        choose("好");
        // 们 has no tone in the record of 你们, and the created word marks this with an explicit 0.
        // The lookup below still finds the word by its plain letters.
        EXPECT_THAT(wordsOf(state.dicts.userCreated), ElementsAre("ni3men0hao3你们好"));
        EXPECT_EQ(state.dicts.userCreated.lookup("nimenhao", 1).size(), 1);
        // Removing the word lets the Shuangpin round start from an empty dictionary and prove that
        // it stores the word itself.
        EXPECT_TRUE(state.dicts.userCreated.remove("nimenhao", "你们好"));
    }
}

TEST_F(ChoiceTest, AWordOfSixteenSyllablesIsTakenPieceByPieceButNotStored) {
    for (const std::string syllable : {"hao", "hp"}) {
        if (syllable == "hp") useShuangpin(ShuangpinScheme::A);
        type(join(std::vector<std::string>(16, syllable)));
        for (int piece = 1; piece <= 16; ++piece) {
            EXPECT_EQ(choose("好").text, "好") << syllable << piece;
            // Composition must go on through piece 15 and end with piece 16, even though the
            // finished word is not stored.
            EXPECT_EQ(state.input.composing, piece < 16) << syllable << piece;
        }
        EXPECT_THAT(wordsOf(state.dicts.userCreated), IsEmpty()) << syllable;
    }
}

TEST_F(ChoiceTest, PinyinShownASyllableAtATimeLeavesTheRestForTheNextChoice) {
    // The pointer to member runs the same steps under either display mode. Each mode is switched
    // off at the end of its round, so the two are never on together.
    for (bool Modes::*pinyinDisplay : {&Modes::pinyinMode, &Modes::pinyinPersist}) {
        type("nihao'ma");
        state.modes.*pinyinDisplay = true;
        std::string committed;
        for (const std::string_view pick : {"nī", "hǎo", "mā"}) {
            // Has to run before every pick, because the previous choice shortened the input and
            // the list must show the syllable that is now first.
            replaceWithPinyinCandidates(state);
            committed += choose(pick).text;
        }
        EXPECT_EQ(committed, "nīhǎomā");
        EXPECT_FALSE(state.input.composing);
        state.modes.*pinyinDisplay = false;
    }
    EXPECT_THAT(wordsOf(state.dicts.userDict), IsEmpty());
    EXPECT_THAT(wordsOf(state.dicts.userCreated), IsEmpty());
}

TEST_F(ChoiceTest, ThePinyinToAnnotateHasTheTonesTypedAndIsNoneWithoutThem) {
    // A single typed tone is enough to produce pinyin, and syllables without one stay unmarked:
    // "nihaox" gives "ni hǎo", not "nǐ hǎo".
    const std::tuple<bool, std::string_view, std::string_view> cases[] = {
        {false, "nihao", ""}, {false, "nixhaox", "nǐ hǎo"}, {false, "nihaox", "ni hǎo"},
        {true, "nihp", ""},   {true, "nihpx", "ni hǎo"},
    };
    for (const auto& [shuangpin, typed, pinyin] : cases) {
        if (shuangpin) useShuangpin(ShuangpinScheme::A);
        type(typed);
        EXPECT_EQ(choose("你好").pinyin, pinyin) << typed;
    }
}

TEST_F(ChoiceTest, EachWordOfACompositionIsLearnedWhereItBelongs) {
    type("nihao");
    const EntryIndex greeting = state.list.cands.front().entry;
    MatchResult composition{.entry = greeting, .composed = true};
    // Three segments make six syllables: 你好, then a two-syllable word without a dictionary record
    // that brings its own reading, then 你好 again.
    composition.setOwn({.segments = {{greeting}, {kNoEntry, 2, "岚杏", "lan2fing4"}, {greeting}}});
    state.list.cands = {composition};
    // Tones are stored per syllable, and index 4 is the ni of the second 你好. It alone gets a typed
    // tone below, while 岚杏 shows the tones of its own reading.
    state.parse.parsedTones = {0, 0, 0, 0, 3, 0};
    state.parse.parsedHasTone = true;

    const Choice choice = chooseCandidate(state, 0);
    EXPECT_EQ(withInlinePinyin(choice.text, choice.pinyin), "你好岚杏你好(nihaolánxìngnǐhao)");
    // 你好 occurs twice in the composition but appears as one entry, and 岚杏 goes to the created
    // words because no record exists for it.
    EXPECT_THAT(wordsOf(state.dicts.userDict), ElementsAre("ni3hao3你好"));
    EXPECT_THAT(wordsOf(state.dicts.userCreated), ElementsAre("lan2fing4岚杏"));
}

TEST_F(ChoiceTest, OnlyDatesNameAFormatToCount) {
    type("v");
    EXPECT_EQ(chooseCandidate(state, 0).dateFormat, 0);
    type("v");
    // The first candidate is format 0 and the bottom rows continue from 1, so row 8 is format 9.
    EXPECT_EQ(chooseBottomRow(state, 8).dateFormat, 9);
    state.input = {.composing = true, .m_pinyinBuf = "v3+4"};
    updateCandidates(state);
    // A sum has no format at all, which must differ from 0, since 0 is a real date format.
    EXPECT_EQ(chooseCandidate(state, 0).dateFormat, std::nullopt);
}

TEST_F(ChoiceTest, ACustomPhraseKeepsAtMostOneBlankLineAtATime) {
    state.lookup = {.user1Mode = true, .user1Texts = {"a\n\n\n\nb\n"}};
    // Four line breaks in a row shrink to two, which is one blank line, and the break at the end
    // is dropped.
    EXPECT_EQ(chooseLookupRow(state, 0).text, "a\n\nb");
}

TEST_F(ChoiceTest, ASnapshotBringsBackTheShuangpinListThatWasChosenFrom) {
    useShuangpin(ShuangpinScheme::A);
    type("mav");
    InputSnapshot snapshot;
    snapshot.save(state);
    choose("妈");

    ASSERT_TRUE(snapshot.restore(state));
    // The list is rebuilt from the restored keys. The tone key v has to survive, because without
    // it "ma" would also match 马.
    updateCandidates(state);
    EXPECT_EQ(shown(), "妈");
    // A snapshot serves one restore, so a second attempt reports failure.
    EXPECT_FALSE(snapshot.restore(state));
}

}  // namespace
}  // namespace zavu
