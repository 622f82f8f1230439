#include "annotation/ruby_cells.h"

#include <gmock/gmock.h>

#include "tests/annotation/visible_blanks.h"

namespace zavu {
namespace {

TEST(RubyCells, EachCharacterGetsACellAsWideAsItsSyllables) {
    const struct {
        std::string_view chars;
        std::string_view pinyin;
        bool engAvailable;
        RubyText lines;
    } cases[] = {
        {"你好", " nǐ  hǎo", true, {"_nǐ___hǎo_", "_你___好__"}},
        {"中", "zhōng", true, {"zhōng", "_中__"}},
        {"装", "zhuāng", true, {"zhuāŋ", "_装__"}},
        {"装", "zhuāng", false, {"zhuāng", "_装___"}},
        {"窗", "chuāngr", true, {"chuāngr", "_窗____"}},
        {"花儿", "huār", true, {"_huār_____", "_花___儿__"}},
        {"𠮷", "jí duō", true, {"_jí__", "_𠮷__"}},
    };
    for (const auto& [chars, pinyin, engAvailable, expected] : cases) {
        const RubyText lines = joined(characterCells(chars, pinyin, engAvailable));
        EXPECT_EQ(visibleBlanks(lines.pinyin), expected.pinyin);
        EXPECT_EQ(visibleBlanks(lines.chars), expected.chars);
    }
}

TEST(RubyCells, ThePerSyllableWriterPadsWithSpacesAndNeverWidensACharacter) {
    EXPECT_THAT(syllableCells("装圈儿", "zhuāng quānzi"),
                testing::ElementsAre(RubyText{"zhuāŋ", " 装  "}, RubyText{" quānzi", " 圈  "},
                                     RubyText{"     ", " 儿  "}));
}

TEST(RubyCells, AWordIsPaddedToItsPinyinButNeverCut) {
    EXPECT_EQ(wordLines("中国", "zhōng guó"), (RubyText{"zhōngguó ", "中国     "}));
    EXPECT_EQ(wordLines("阿姨啊", "ā"), (RubyText{"ā ", "阿姨啊"}));
}

// A character two columns, anything else one.
TEST(RubyCells, TextWithoutAToneHasBlanksAsWideAsItAbove) {
    EXPECT_EQ(blankAbove("中国", kEnSpace), (RubyText{"\u2002\u2002\u2002\u2002", "中国"}));
    EXPECT_EQ(blankAbove("A股", " "), (RubyText{"   ", "A股"}));
}

TEST(RubyCells, OnlyLettersAndBlanksMakeAPinyinLine) {
    for (const auto* line : {L" \t\r", L"\u2002 "}) EXPECT_EQ(classifyLine(line), LineKind::Blank);
    EXPECT_EQ(classifyLine(L"\u2002nǐ zhuāŋ"), LineKind::Pinyin);
    for (const auto* line : {L"hǎo!", L"\u2002你"}) {
        EXPECT_EQ(classifyLine(line), LineKind::Text);
    }
}

}  // namespace
}  // namespace zavu
