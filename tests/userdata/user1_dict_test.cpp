#include "userdata/user1_dict.h"

#include <gmock/gmock.h>

#include <functional>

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
        {"// note\na // note\nhttp://x // cut\nline\t// cut\n//\n//\nb\nx",
         "a=http://x\nline*0|b=x*0"},
        {"web\t10\n见 http://a.cn // site\n你好 // greeting\na//b c",
         "web=见 http://a.cn\n你好\na//b c*10"},
        {"12\na 12\na\tb\tc\td\te\nok\t99999999999\nb\t1", "ok=b\t1*2147483647"},
        {"empty\t1\n\n\nnext\n \n", "next= *0"},
        // Two files joined, each with its byte-order mark.
        {"\xEF\xBB\xBFzavu\tlxpy\t10\n岚杏拼音\n\n\n\xEF\xBB\xBF\xEF\xBB\xBF"
         "czjl\t10\n此致\n敬礼！\n",
         "zavu,lxpy=岚杏拼音*10|czjl=此致\n敬礼！*10"},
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

TEST_F(Phrases, AUseRaisesTheEntryChosenUpToTheLimit) {
    constexpr std::string_view kFile = "sig\t5\nS\n\n\nsigx\t1\nX\n\n\nm\t2147483647\nM\n";
    load(kFile);
    dict.recordUse("m", "M");
    dict.recordUse("sig", "Y");
    EXPECT_EQ(folder.read("user1.dic"), kFile);

    dict.recordUse("sig", "X");
    EXPECT_EQ(folder.read("user1.dic"), "sig\t5\nS\n\n\nsigx\t2\nX\n\n\nm\t2147483647\nM\n");
    EXPECT_EQ(dict.entries()[1].baseWeight, 1);
}

// As the user may have written it: a byte-order mark, CR LF, and comments above, between, after
// and inside the entries.
constexpr std::string_view kCommentedFile =
    "\xEF\xBB\xBF// 自定义短语\r\n//\r\n\r\nqm\t3 // 签名\r\n张三\r\n// 第二行\r\n"
    "敬上\r\n\r\n\r\n// 地址\r\ndz\tdzh\r\n北京\r\n\r\n\r\nyx\t1\r\na@b.cn\r\n\r\n// 完\r\n";

TEST_F(Phrases, ARewriteKeepsTheCommentsAndTheLineEnds) {
    const struct {
        std::string_view change;
        std::function<void(User1Dict&)> make;
        std::string_view file;
    } cases[] = {
        {"a use", [](User1Dict& phrases) { phrases.recordUse("qm", "张三\n\n敬上"); },
         "\xEF\xBB\xBF// 自定义短语\r\n//\r\n\r\nqm\t4 // 签名\r\n张三\r\n// 第二行\r\n"
         "敬上\r\n\r\n\r\n// 地址\r\ndz\tdzh\r\n北京\r\n\r\n\r\nyx\t1\r\na@b.cn\r\n\r\n// 完\r\n"},
        {"an edit",
         [](User1Dict& phrases) {
             ASSERT_TRUE(phrases.updateAt(1, {"dz"}, "上海", 2));
             ASSERT_TRUE(phrases.save(phrases.path()));
         },
         "\xEF\xBB\xBF// 自定义短语\r\n//\r\n\r\nqm\t3 // 签名\r\n张三\r\n// 第二行\r\n"
         "敬上\r\n\r\n\r\n// 地址\r\ndz\t2\r\n上海\r\n\r\n\r\nyx\t1\r\na@b.cn\r\n\r\n// 完\r\n"},
        {"a removal and an addition",
         [](User1Dict& phrases) {
             ASSERT_TRUE(phrases.removeAt(0));
             ASSERT_TRUE(phrases.removeAt(1));
             ASSERT_TRUE(phrases.add({"new"}, "新", 0));
             ASSERT_TRUE(phrases.save(phrases.path()));
         },
         "\xEF\xBB\xBF// 自定义短语\r\n//\r\n\r\n\r\n\r\n// 地址\r\ndz\tdzh\r\n北京\r\n\r\n\r\n"
         "new\t0\r\n新\r\n\r\n// 完\r\n"},
    };
    for (const auto& [change, make, file] : cases) {
        SCOPED_TRACE(change);
        load(kCommentedFile);
        make(dict);
        const std::string changed = summary();
        EXPECT_EQ(folder.read("user1.dic"), file);
        load(folder.read("user1.dic"));
        EXPECT_EQ(summary(), changed);
    }
}

// As Notepad saves it as "Unicode".
constexpr std::string_view kWideFile =
    "// 我的短语\r\nbq\t5\r\n不客气\r\n\r\n\r\nsy\t2\r\n上午好\r\n";

TEST_F(Phrases, AUseChangesNoByteButTheWeight) {
    for (const std::string_view file : {"\n\n\xEF\xBB\xBF"
                                        "czjl\t1y\t10 // 信\n此致\n敬礼！",
                                        "czjl\t10\r此致\r\r\r"}) {
        load(file);
        dict.recordUse("czjl", dict.entries()[0].text);
        std::string expected(file);
        expected.replace(expected.find("\t10"), 3, "\t11");
        EXPECT_EQ(folder.read("user1.dic"), expected);
    }
}

TEST_F(Phrases, AUtf16FileIsReadAndRewrittenInItsOwnEncoding) {
    for (const auto encoding :
         {TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian,
          TextEncoding::Utf16LittleEndianUnmarked, TextEncoding::Utf16BigEndianUnmarked}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        load(encodeText(kWideFile, encoding));
        ASSERT_EQ(summary(), "bq=不客气*5|sy=上午好*2");

        dict.recordUse("bq", "不客气");
        ASSERT_TRUE(dict.add({"xx"}, "谢谢", 1));
        ASSERT_TRUE(dict.save(dict.path()));
        EXPECT_EQ(folder.read("user1.dic"),
                  encodeText("// 我的短语\r\nbq\t6\r\n不客气\r\n\r\n\r\nsy\t2\r\n上午好\r\n"
                             "\r\n\r\nxx\t1\r\n谢谢\r\n",
                             encoding));
    }
}

TEST_F(Phrases, AFileInAnEncodingItCannotReadIsNeverSavedOver) {
    const std::string_view unreadable[] = {
        "bq\t5\r\n\xB2\xBB\xBF\xCD\xC6\xF8\r\n",  // The legacy code page of Chinese Windows.
        {"\xFF\xFE\0\0b\0\0\0", 8},
        {"b\0q\0\t\0"
         "5\0\n\0x",
         11},
        "\xFF\xFE\x3D\xD8",
    };
    for (const std::string_view bytes : unreadable) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        load(bytes);
        EXPECT_TRUE(dict.unknownEncoding());
        EXPECT_TRUE(dict.empty());
        dict.recordUse("bq", "不客气");
        ASSERT_TRUE(dict.add({"xx"}, "谢谢", 1));
        EXPECT_FALSE(dict.save(dict.path()));
        EXPECT_EQ(folder.read("user1.dic"), bytes);

        User1Dict importer;
        EXPECT_EQ(importer.importFromFile(folder / "user1.dic"),
                  (User1ImportResult{.failed = 1, .unknownEncoding = true}));
    }
}

TEST_F(Phrases, RefusesATextThatTheReaderWouldCutAsAComment) {
    const std::pair<std::string_view, bool> cases[] = {
        {"价格 // 含税\n//第二行\n第三行 http://x.cn/a", false},
        {"价格 // 含税", false},
        {"//第二行", false},
        {"一\r\n  // 二", false},
        {"第三行 http://x.cn/a", true},
        {"http://x.cn // 网站", false},
        {"a\t// b", false},
        {"a//b c\n\n/ /", true},
    };
    for (const auto& [text, accepted] : cases) {
        load("a\t1\nold\n");
        EXPECT_EQ(dict.add({"b"}, text, 0), accepted) << text;
        EXPECT_EQ(dict.updateAt(0, {"a"}, text, 0), accepted) << text;
        if (!accepted) continue;
        ASSERT_TRUE(dict.save(dict.path()));
        load(folder.read("user1.dic"));
        EXPECT_EQ(dict.entries()[0].text, text);
        EXPECT_EQ(dict.entries()[1].text, text);
    }
}

TEST(PhrasePreview, IsOneLineThatSplitsNoCharacter) {
    EXPECT_EQ(previewText("a\nb"), "a b");
    EXPECT_EQ(previewText(std::string(60, 'x')), std::string(60, 'x'));
    EXPECT_EQ(previewText(std::string(55, 'x') + "一二"), std::string(55, 'x') + "...");
}

TEST_F(Phrases, ImportRecognisesEachFormatAndMerges) {
    using enum User1ImportFormat;
    const struct {
        std::string file;
        User1ImportResult result;
        std::string_view entries;
    } cases[] = {
        {"d\te\t8\nold\n\n\nn\nnew", {1, 1, 0, 0, Native}, "a,b,c,d=old*1|n=new*0"},
        {"// c\nA\tS\t123\nb\t7\thi\tx\t9\t2\nc\ts\n-\ts\tx\na\ts\told",
         {2, 0, 1, 2, OneCodeList},
         "a,b,c=old*1|a=123*123|b=hi*9"},
        {"a\tA\tw\nb\tf\tx\t4\ty\nc\tx-y\ty\nd\tE\tz\nq\t\tz\ne\tw//\tx // cut",
         {4, 2, 0, 0, TwoCodeList},
         "a,b,c=old*1|a=w*0|b,e=x*4|c=y*0|d,e,q=z*0"},
        {"hs\t2\t十", {0, 0, 0, 0, StrokeList, true}, "a,b,c=old*1"},
        {"", {0, 0, 0, 1, Native}, "a,b,c=old*1"},
        {encodeText("b\ts\t宽\r\n", TextEncoding::Utf16LittleEndian),
         {1, 0, 0, 0, OneCodeList},
         "a,b,c=old*1|b=宽*0"},
    };
    for (const auto& [file, result, entries] : cases) {
        load("a\tb\tc\t1\nold");
        EXPECT_EQ(dict.importFromFile(folder.write("import.txt", file)), result) << file;
        EXPECT_EQ(summary(), entries);
    }
}

}  // namespace
}  // namespace zavu
