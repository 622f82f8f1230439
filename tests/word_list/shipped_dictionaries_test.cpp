// Guards what scripts/build made. Loading is slow under the sanitizers, so the tests are few.

#include <set>

#include "engine/choice.h"
#include "engine/chosen_words.h"
#include "engine/key_rules.h"
#include "engine/list_modes.h"
#include "engine/word_fit.h"
#include "lexicon/spelling.h"
#include "tests/engine/engine_fixture.h"
#include "tools/bench/speller.h"

namespace zavu {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const Path kRoot = ZAVU_ROOT;
const Path kBuilt = kRoot / "build/dictionaries";

// Syllables, and the first candidate that they give in either input mode.
constexpr std::pair<std::string_view, std::string_view> kEveryday[] = {
    {"de", "的"},
    {"wo", "我"},
    {"dan", "但"},
    {"ni hao", "你好"},
    {"xie xie", "谢谢"},
    {"peng you", "朋友"},
    {"ke neng", "可能"},
    {"bian hua", "变化"},
    {"xian shi", "显示"},
    {"yin hang", "银行"},
    {"chong qing", "重庆"},
    {"lv you", "旅游"},
    {"wei xin", "微信"},
    {"wo de", "我的"},
    {"lao wang", "老王"},
    {"wang lao shi", "王老师"},
    {"wo xing li", "我姓李"},
    {"bu zhi dao", "不知道"},
    {"hao de ba", "好的吧"},
    {"yi ben shu", "一本书"},
    {"sheng ri kuai le", "生日快乐"},
    {"ni chi fan le ma", "你吃饭了吗"},
    {"wo shi zhong guo ren", "我是中国人"},
    {"zhe shi wo de shu", "这是我的书"},
    {"qing ba men guan shang", "请把门关上"},
    {"ta pao de hen kuai", "他跑得很快"},
    {"ma ma shi lao shi", "妈妈是老师"},
    {"jin tian tian qi zhen hao", "今天天气真好"},
    {"wo zuo di tie qu shang ban", "我坐地铁去上班"},
    {"wo he lao shi yi qi qu", "我和老师一起去"},
    {"ta man man de zou guo lai", "他慢慢地走过来"},
    {"zhe ge wen ti yi hou zai shuo", "这个问题以后再说"},
    {"wo men yi qi qu kan dian ying ba", "我们一起去看电影吧"},
    {"ming tian xia wu san dian kai hui", "明天下午三点开会"},
    {"zhong hua ren min gong he guo", "中华人民共和国"},
    {"bing dong san chi fei yi ri zhi han", "冰冻三尺非一日之寒"},
    {"zhe zuo cheng shi wei yu zhong guo nan bu", "这座城市位于中国南部"},
};

class ShippedWordListTest : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(state.dicts.loadMainDict(kBuilt / "lanwxingy.dic")) << "Run scripts/build.";
    }

    void expectEverydayText(const Speller& speller) {
        for (const auto& [syllables, text] : kEveryday) {
            EXPECT_EQ(shownFor(speller.keysOf(syllables), 1), text);
        }
    }

    // Each syllable must offer its commonest character, if the scheme has keys for it.
    void expectEverySyllable(const Speller& speller) {
        for (const std::string_view syllable : standardSyllables()) {
            const auto entries = dict().keyIndex().find(toDecomposedSpelling(syllable));
            const std::string keys = speller.keysOf(syllable);
            if (entries.empty() || keys.ends_with('\'')) continue;
            EXPECT_THAT(shownFor(keys),
                        HasSubstr(std::string(dict().entryAt(entries.front()).wordText())));
        }
    }

    void choose(std::string_view keys, std::string_view text, int times) {
        for (int i = 0; i < times; ++i) {
            const std::string all = shownFor(keys);
            const auto texts = splitBySpaces(all);
            const auto found = std::ranges::find(texts, text);
            ASSERT_NE(found, texts.end()) << text;
            chooseCandidate(state, static_cast<int>(found - texts.begin()));
        }
    }
};

TEST_F(ShippedWordListTest, HoldsEveryStandardCharacterAndOverAHundredThousandWords) {
    std::set<std::string_view> characters;
    int words = 0;
    for (const DictEntry& entry : dict().entries()) {
        if (utf8Length(entry.wordText()) == 1) characters.insert(entry.wordText());
        words += entry.numSyllables() > 1 && !entry.posTag().empty();
    }
    EXPECT_GE(characters.size(), 8105u);
    EXPECT_GE(words, 100'000);
    EXPECT_LE(dict().entries().size(), 320'000u) << "Every application loads this.";
    EXPECT_TRUE(isImageOf(MappedFile(kBuilt / "lanwxingy.idx").bytes(), dict().entries()))
        << "Every application would build the index for itself.";
}

TEST_F(ShippedWordListTest, QuanpinGivesEverydayTextFirst) {
    const Speller speller(state);
    expectEverydayText(speller);
    expectEverySyllable(speller);
    expectFirst({
        {"haox", "好"},
        {"maix", "买"},
        {"maiy", "卖"},
        {"peng2you3", "朋友"},
        {"huar", "花儿"},
        {"yidianr", "一点儿"},
        {"yidian'er", "一点儿"},
        {"d", "的"},
        {"wm", "我们"},
        {"zhongg", "中国"},
    });
    EXPECT_THAT(shownFor("zg", 3), HasSubstr("中国"));
    // An r that ends no erhua begins a syllable, and a tone that no character has matches none.
    expectFirst(
        {{"zhongguor", "中国人"}, {"beijingr", "北京人"}, {"nar", "哪儿"}, {"wanr", "玩儿"}});
    EXPECT_EQ(shownFor("riv"), "");
    // The characters for the first syllable, whatever their tones, the commonest first.
    EXPECT_THAT(shownFor("wojintianhenkaixin", 2), "我今天很开心 我");
}

// While the next syllable is begun, a word typed in full keeps its place: the letters after it are
// a syllable to come, the last syllable going on, or an erhua. A word that goes on into the letters
// joins the words before it, and a word of the first syllables stays on the page.
TEST_F(ShippedWordListTest, AWordTypedInFullStaysFirstWhileTheNextSyllableIsBegun) {
    expectFirst({
        {"zhangfus", "丈夫"},
        {"yibianj", "一边"},
        {"meiguoz", "美国"},
        {"chulez", "除了"},
        {"haizimenz", "孩子们"},
        {"fatin", "法庭"},
        {"cantin", "餐厅"},
        {"shenlon", "神龙"},
        {"zenmeyon", "怎么"},
        {"nawanr", "那晚"},
        {"menkour", "门口"},
        {"womengongs", "我们公司"},
    });
    EXPECT_THAT(
        splitBySpaces(shownFor("xianzaibangongshim", static_cast<std::size_t>(pageLimit()))),
        Contains("现在"));
    // A last syllable that no word ends in goes on into a longer one, also after a flat twin.
    expectFirst({{"zhiyo", "只有"}, {"naya", "那样"}, {"zuxya", "主要"}});
}

// Typed flat, a word several times as common as all that is spelled as typed comes first; spelled
// as typed, a word keeps its place before a commoner twin.
TEST_F(ShippedWordListTest, FuzzyTwinsServeThoseWhoTypeFlatAndThoseWhoDoNot) {
    const auto expectSiAndZuo = [&](std::string_view zuow) {
        EXPECT_THAT(shownFor("siv", 1), AnyOf("斯", "司", "思", "丝", "私"));
        EXPECT_THAT(splitBySpaces(shownFor(zuow, 2)), Contains("昨"));
    };
    expectFirst({{"lisi", "历史"},
                 {"sijian", "时间"},
                 {"zege", "这个"},
                 {"siji", "司机"},
                 {"zongguo", "中国"},
                 {"zhuzi", "柱子"}});
    expectSiAndZuo("zuow");

    useShuangpin(ShuangpinScheme::A);
    expectFirst({{"lisi", "历史"},
                 {"sijk", "时间"},
                 {"zege", "这个"},
                 {"siji", "司机"},
                 {"zjgo", "中国"},
                 {"zhuzi", "柱子"}});
    expectSiAndZuo("zow");
}

TEST_F(ShippedWordListTest, ListsOfWordsOfferNoPhraseMadeByRule) {
    const auto rows = [&](std::string_view keys) {
        type(keys);
        return join(state.panel.bottomItems, " ");
    };
    EXPECT_THAT(rows("yidian"),
                AllOf(HasSubstr("一点儿"), HasSubstr("一点钟"), Not(HasSubstr("一点元")),
                      Not(HasSubstr("一点人")), Not(HasSubstr("一点个"))));
    EXPECT_THAT(rows("riqi"), AllOf(Not(HasSubstr("日期我")), Not(HasSubstr("日期的"))));
    EXPECT_THAT(shownFor("ydr"), Not(HasSubstr("一点人")));
}

// The first five places of a syllable hold its best character and one for each tone, and fill a
// tone that has none with the best of the rest: never with one that almost nobody writes.
TEST_F(ShippedWordListTest, RareCharactersStayOffTheTonePlaces) {
    for (const auto& [keys, rare] : {Case{"wo", "斡"}, {"le", "鳓"}, {"men", "亹"}}) {
        EXPECT_THAT(shownFor(keys, 5), Not(HasSubstr(rare)));
    }
}

TEST_F(ShippedWordListTest, ShuangpinGivesTheSameFromTheSameRecords) {
    useShuangpin(ShuangpinScheme::A);
    const Speller speller(state);
    expectEverydayText(speller);
    expectEverySyllable(speller);
    expectFirst({{"d", "的"}});
}

TEST_F(ShippedWordListTest, SuffixLettersNarrowASyllable) {
    constexpr struct {
        std::string_view keys, kept, dropped;
    } kCases[] = {
        {"tingj", "厅", "停"}, {"tingk", "听", "厅"}, {"lengf", "冷", "棱"}, {"heil", "嘿", "黑"},
        {"wangr", "王", "往"}, {"tingh", "厅", "听"}, {"tings", "听", "厅"}, {"tingp", "停", "亭"},
        {"tingd", "亭", "停"}, {"tingz", "婷", "听"},
    };
    for (const auto& [keys, kept, dropped] : kCases) {
        type(keys);
        std::set<std::string_view> characters;
        for (const MatchResult& candidate : state.list.cands) {
            characters.insert(dict().entryAt(candidate.entry).wordText());
        }
        EXPECT_TRUE(characters.contains(kept) && !characters.contains(dropped)) << shown();
    }
}

TEST_F(ShippedWordListTest, AHomophoneChosenThreeTimesComesFirst) {
    constexpr struct {
        std::string_view keys, usual, wanted;
    } kCases[] = {{"quanli", "权力", "权利"}, {"shi", "是", "事"}, {"de", "的", "得"}};
    for (const auto& [keys, usual, wanted] : kCases) {
        choose(keys, usual, 1);
        choose(keys, wanted, 3);
        EXPECT_EQ(shownFor(keys, 1), wanted);
    }
    // So does a far rarer one, and one typed with its tone, unless the usual one was learned too.
    for (const auto& [keys, wanted] : {Case{"shijian", "时艰"}, {"wo", "蜗"}, {"zaiy", "再"}}) {
        choose(keys, wanted, 3);
        EXPECT_EQ(shownFor(keys, 1), wanted);
    }
}

std::vector<int> typedTones(const InputState& state) {
    return state.modes.isShuangpin() ? state.input.tones : state.parse.parsedTones;
}

// Where a typed tone is broken by the candidate: a syllable stored in another tone, or a
// character's record without tone when the word list has the character in other tones under the
// syllable but not in that one. Empty when it keeps every typed tone.
std::string brokenTone(const InputState& state, std::size_t candidate = 0) {
    const MainDict& dict = state.dicts.mainDict;
    const std::vector<int> tones = typedTones(state);
    if (candidate >= state.list.cands.size()) return {};
    const auto filedIn = [&](const std::string& syllable, std::string_view character, int tone) {
        return std::ranges::any_of(
            dict.keyIndex().find(syllable + std::to_string(tone)),
            [&](EntryIndex index) { return dict.entryAt(index).wordText() == character; });
    };
    std::size_t position = 0;
    for (const ComposeSegment& word : wordsOfCandidate(dict, state.list.cands[candidate])) {
        if (word.entry < 0) {
            position += static_cast<std::size_t>(word.syllables);
            continue;
        }
        const DictEntry& entry = dict.entryAt(word.entry);
        for (int i = 0; i < entry.numSyllables(); ++i, ++position) {
            const int typed = toneAt(tones, position);
            const std::string_view code = entry.syllableCode(i);
            const int stored = entry.numSyllables() == 1 ? storedTone(entry) : lastTone(code);
            const std::string syllable = stripToneAndSuffix(code, true);
            const auto inTone = [&](int tone) { return filedIn(syllable, entry.wordText(), tone); };
            const bool broken =
                typed > 0 && (stored > 0 ? stored != typed
                                         : entry.numSyllables() == 1 && !inTone(typed) &&
                                               (inTone(1) || inTone(2) || inTone(3) || inTone(4)));
            if (broken) return word.text + " " + std::string(code);
        }
    }
    return {};
}

// Two-part candidates honour the tone of their first character as much as that of their last, and
// a word longer than its stored syllables is held to the tones typed for them.
TEST_F(ShippedWordListTest, NoCandidateBreaksATypedToneBeforeOneThatKeepsThem) {
    expectFirst({{"nixhaoxshijiey", "你好世界"},
                 {"nihaoshijiey", "你好世界"},
                 {"jivbukexshishiwbuzaiylai", "机不可失时不再来"}});
    for (const std::string_view keys :
         {"nixhaoxshijiey", "huywo", "baxway", "guaxyoy", "maxwo", "huyni", "huxni", "sunybie",
          "jivbukexshishiwbuzaiylai", "jiangew"}) {
        type(keys);
        EXPECT_EQ(brokenTone(state), "") << keys << ": " << shown(1);
    }
    // Nor does any candidate of the page, also a character that takes two syllables: gu and yi
    // spell gui, which 鬼 is read as in another tone.
    // A tone typed after a letter that can be read as the next syllable is that syllable's: jian
    // and ge for 间隔, while 坚戈 is gē.
    for (const std::string_view keys :
         {"guyyi", "zhuxyi", "kexyix", "huxni", "nixhaoxshijiey", "jiangew"}) {
        type(keys);
        bool broken = false;
        for (std::size_t i = 0; std::cmp_less(i, pageLimit()); ++i) {
            const bool breaks = !brokenTone(state, i).empty();
            EXPECT_FALSE(broken && !breaks) << keys << ": " << shown(i + 1);
            broken = broken || breaks;
        }
    }
    type("nixhaoxshijiey");
    EXPECT_EQ(candidateWithPinyin(state, state.list.cands.front()), "你好世界(nǐhǎoshijiè)");
    type("jiangew");
    EXPECT_EQ(candidateWithPinyin(state, state.list.cands.front()), "间隔(jiangé)");
    // Only seven syllables of it are stored, and it is still offered for all eight.
    EXPECT_THAT(shownFor("telinidaheduobage"), HasSubstr("特立尼达和多巴哥"));
}

// Words of the list alone and two by two, and two characters where no word has both, typed with a
// tone on some of their syllables.
TEST_F(ShippedWordListTest, NoFirstCandidateBreaksATypedTone) {
    constexpr std::size_t kEveryNth = 4001;
    const auto tonedSyllables = [&](const DictEntry& entry) {
        std::vector<std::string> syllables;
        for (int j = 0; j < entry.numSyllables(); ++j) {
            const std::string_view code = entry.syllableCode(j);
            const std::string syllable = toStandardSpelling(stripDigits(code));
            // The speller types u with diaeresis as v, which is also the first tone.
            const bool typeable =
                syllable.find('v') == std::string::npos && syllable.find("ü") == std::string::npos;
            if (!typeable || code.size() != syllable.size() + 1 || !isToneDigit(code.back())) {
                return std::vector<std::string>{};
            }
            syllables.push_back(syllable + code.back());
        }
        return entry.hasUnstoredSyllables() ? std::vector<std::string>{} : syllables;
    };
    std::vector<std::vector<std::string>> words;
    for (std::size_t i = 0; i < dict().entries().size(); i += kEveryNth) {
        if (auto syllables = tonedSyllables(dict().entries()[i]); syllables.size() >= 2) {
            words.push_back(std::move(syllables));
        }
    }
    std::vector<std::vector<std::string>> characters;
    for (const std::string_view syllable : standardSyllables()) {
        for (const char tone : {'1', '2', '3', '4'}) {
            const auto entries = dict().keyIndex().find(toDecomposedSpelling(syllable) + tone);
            if (entries.empty()) continue;
            if (auto toned = tonedSyllables(dict().entryAt(entries.front())); !toned.empty()) {
                characters.push_back(std::move(toned));
            }
            break;
        }
    }
    ASSERT_GE(words.size(), 30u);
    ASSERT_GE(characters.size(), 300u);

    // Every other syllable toned, from the first one or the second.
    std::vector<std::string> inputs;
    const auto addInputs = [&](const std::vector<std::string>& first,
                               const std::vector<std::string>& second) {
        std::vector<std::string> both = first;
        both.insert(both.end(), second.begin(), second.end());
        for (const std::size_t toned : {0u, 1u}) {
            std::vector<std::string> syllables = both;
            for (std::size_t i = 0; i < syllables.size(); ++i) {
                if (i % 2 != toned) syllables[i].pop_back();
            }
            inputs.push_back(join(syllables, " "));
        }
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        addInputs(words[i], {});
        addInputs(words[i], words[(i + 1) % words.size()]);
    }
    for (std::size_t i = 0; i < characters.size(); i += 5) {
        addInputs(characters[i], characters[(i + 7) % characters.size()]);
    }

    for (const InputMode mode : {InputMode::Quanpin, InputMode::Shuangpin}) {
        if (mode == InputMode::Shuangpin) useShuangpin(ShuangpinScheme::A);
        const Speller speller(state);
        for (const std::string& syllables : inputs) {
            const std::string keys = speller.keysOf(syllables, {.tones = true});
            type(keys);
            const std::string where = brokenTone(state);
            EXPECT_EQ(where, "") << syllables << " typed " << keys << " gives " << shown(1);
        }
    }
}

class ShippedAuxiliaryTest : public EngineTest {
protected:
    std::string lookUp(std::string_view fileName, std::string_view code) {
        EXPECT_TRUE(state.dicts.recogDicts[0].load(kBuilt / fileName)) << "Run scripts/build.";
        state.lookup = {.auxMode = true, .auxIndex = 0, .user1TriggerKey = '\''};
        state.input.m_pinyinBuf = state.lookup.auxCode = code;
        updateCandidates(state);
        return join(state.panel.bottomItems, " ");
    }
};

TEST_F(ShippedAuxiliaryTest, StrokesEnglishAndSynonymsAreFound) {
    EXPECT_THAT(lookUp("bh.dic", "h"), StartsWith("一"));
    EXPECT_THAT(lookUp("bh.dic", "szhs"), StartsWith("中"));
    EXPECT_THAT(lookUp("en.dic", "apple"), StartsWith("苹果"));
    EXPECT_THAT(lookUp("en.dic", "eat"), StartsWith("吃"));
    for (const std::string_view code : {"gaoxing", "gao1xing4"}) {
        EXPECT_THAT(lookUp("tong.dic", code), AllOf(HasSubstr("快乐"), Not(HasSubstr("高兴"))));
    }
}

TEST_F(ShippedAuxiliaryTest, TheFactoryPhrasesAreItsExamplesAndNoComment) {
    User1Dict& phrases = state.dicts.user1Dict;
    phrases.load(kRoot / "resources/user1.dic");
    EXPECT_EQ(speedCommitText(state.dicts, RecognitionTarget::CustomPhrases, "zavu"), "岚杏拼音");
    EXPECT_EQ(speedCommitText(state.dicts, RecognitionTarget::CustomPhrases, "czjl"),
              "此致\n敬礼！");
}

}  // namespace
}  // namespace zavu
