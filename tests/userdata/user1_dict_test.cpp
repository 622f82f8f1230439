#include "userdata/user1_dict.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "tests/support/temp_folder.h"

namespace zavu {
namespace {

class Phrases : public testing::Test {
protected:
    void load(std::string_view text) { dict.load(folder.write("user1.dic", text)); }

    // "code,code=text*weight|..."
    std::string summary() const {
        std::vector<std::string> items;
        for (const User1Entry& entry : dict.entries()) {
            items.push_back(join(entry.codes, ",") + '=' + entry.text + '*' +
                            std::to_string(entry.weight));
        }
        return join(items, "|");
    }

    TempFolder folder;
    User1Dict dict;
};

TEST_F(Phrases, ReadsBlocksOfAHeaderAndText) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\xEF\xBB\xBF"
         "AB\t\t xy \t12\r\none\r\n\r\ntwo\r\r\rc\n\nthree",
         "ab,xy=one\n\ntwo*12|c=three*0"},
        {"// note\na // note\nhttp://x // kept\nline  // cut\n//\n//\nb\nx",
         "a=http://x // kept\nline*0|b=x*0"},
        {"12\na 12\na\tb\tc\td\te\nok\t99999999999\nb\t1", "ok=b\t1*2147483647"},
        {"empty\t1\n\n\nnext\n \n", "next= *0"},
    };
    for (const auto& [text, expected] : cases) {
        load(text);
        EXPECT_EQ(summary(), expected);
    }
}

TEST_F(Phrases, SearchRanksWholeCodesFirstAndHidesLongOnesBehindShortInput) {
    load("ab\t1\nB\n\n\nabc\t9\nC\n\n\na\t5\nA\n\n\na1bcde\t2\nE\n\n\n7\t3\nN\n");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a", "AB"},   {"a1", "AB"}, {"ab", "BC"}, {"abc", "CE"},
        {"12", "CAN"}, {"A", ""},    {"z", ""}};
    for (const auto& [typed, expected] : cases) {
        std::string found;
        for (const User1Entry* entry : dict.search(typed, 3)) found += entry->text;
        EXPECT_EQ(found, expected) << typed;
    }
}

TEST_F(Phrases, AUseRaisesTheFirstEntryWithThatCodeUpToTheLimit) {
    load("abx\t1\nX\n\n\nq\ta1b\t2\nB\n\n\nab\t2\nC\n\n\nm\t2147483647\nM");
    dict.recordUse("ab");
    dict.recordUse("m");
    EXPECT_EQ(folder.read("user1.dic"),
              "abx\t1\nX\n\n\nq\ta1b\t3\nB\n\n\nab\t2\nC\n\n\nm\t2147483647\nM\n");
    EXPECT_EQ(dict.entries()[1].baseWeight, 2);
}

TEST_F(Phrases, EditsAreCheckedAndSurviveASave) {
    load("");
    EXPECT_FALSE(dict.add({"a-b"}, "x", 0));
    EXPECT_FALSE(dict.add({"a", "b", "c", "d", "e"}, "x", 0));
    EXPECT_FALSE(dict.add({"a"}, "", 0));
    EXPECT_FALSE(dict.updateAt(0, {"a"}, "x", 0));
    EXPECT_TRUE(dict.add({"a"}, "x", 1));
    EXPECT_TRUE(dict.updateAt(0, {"AB"}, "one\r\n\r\n\r\n\r\ntwo\n\n// note\nthree", -1));
    ASSERT_TRUE(dict.save(dict.path()));
    load(folder.read("user1.dic"));
    EXPECT_EQ(summary(), "ab=one\n\ntwo\n\nthree*0");

    EXPECT_TRUE(dict.removeAt(0));
    ASSERT_TRUE(dict.save(dict.path()));
    EXPECT_EQ(folder.read("user1.dic"), "");
}

TEST(PhrasePreview, IsOneLineThatSplitsNoCharacter) {
    EXPECT_EQ(previewText("a\nb"), "a b");
    EXPECT_EQ(previewText(std::string(60, 'x')), std::string(60, 'x'));
    EXPECT_EQ(previewText(std::string(55, 'x') + "一二"), std::string(55, 'x') + "...");
}

TEST_F(Phrases, ImportRecognisesEachFormatAndMerges) {
    using enum User1ImportFormat;
    const struct {
        std::string_view file;
        User1ImportResult result;
        std::string_view entries;
    } cases[] = {
        {"d\te\t8\nold\n\n\nn\nnew", {1, 1, 0, 0, Native}, "a,b,c,d=old*1|n=new*0"},
        {"// c\nA\tS\t123\nb\t7\thi\tx\t9\t2\nc\ts\n-\ts\tx\na\ts\told",
         {2, 0, 1, 2, OneCodeList},
         "a,b,c=old*1|a=123*123|b=hi*9"},
        {"a\tA\tw\nb\tf\tx\t4\ty\nc\tx-y\ty\nd\tE\tz\nq\t\tz",
         {4, 1, 0, 0, TwoCodeList},
         "a,b,c=old*1|a=w*0|b=x*4|c=y*0|d,e,q=z*0"},
        {"hs\t2\t十", {0, 0, 0, 0, StrokeList, true}, "a,b,c=old*1"},
        {"", {0, 0, 0, 1, Native}, "a,b,c=old*1"},
    };
    for (const auto& [file, result, entries] : cases) {
        load("a\tb\tc\t1\nold");
        EXPECT_EQ(dict.importFromFile(folder.write("import.txt", file)), result) << file;
        EXPECT_EQ(summary(), entries);
    }
}

}  // namespace
}  // namespace zavu
