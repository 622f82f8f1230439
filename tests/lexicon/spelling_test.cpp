#include "lexicon/spelling.h"

#include <gmock/gmock.h>

#include "lexicon/abbreviation.h"
#include "lexicon/syllable_code.h"

namespace zavu {
namespace {

TEST(Spelling, EverySyllableLosesItsToneLettersAndComesBack) {
    ASSERT_EQ(standardSyllables().size(), 429u);
    for (const std::string_view syllable : standardSyllables()) {
        const std::string decomposed = toDecomposedSpelling(syllable);
        EXPECT_EQ(withoutToneKeys(decomposed), decomposed);
        const bool writesUmlaut = isOneOf('v', syllable) || syllable == "lue" || syllable == "nue";
        if (!writesUmlaut) {
            EXPECT_EQ(toStandardSpelling(decomposed), syllable);
        }
    }
    EXPECT_EQ(toDecomposedSpelling("Xiu"), "fiou");
    EXPECT_EQ(toDecomposedSpelling("XiuXi"), "xiuxi");
}

TEST(Spelling, MarksTheRightVowel) {
    constexpr std::pair<const char*, const char*> kCases[] = {{"zhong1guo2", "zhōng guó"},
                                                              {"  ni3   hao3 ", "nǐ hǎo"},
                                                              {"gui4", "guì"},
                                                              {"hou3", "hǒu"},
                                                              {"lv3 nv", "lǚ nü"},
                                                              {"liu2liou2", "lǘ liú"},
                                                              {"liue4", "lüè"},
                                                              {"fiang3 de", "xiǎng de"},
                                                              {"ni3men0hao3", "nǐ men hǎo"},
                                                              {"", ""}};
    for (const auto& [numbered, marked] : kCases) EXPECT_EQ(toToneMarkedPinyin(numbered), marked);
}

TEST(SyllableCode, AMarkerLetterGoesOnlyWhereItCannotBeTheSyllables) {
    EXPECT_EQ(stripToneAndSuffix("Ma3s", false), "ma");
    EXPECT_EQ(stripToneAndSuffix("mas", false), "mas");
    EXPECT_EQ(stripToneAndSuffix("mas", true), "ma");
    EXPECT_EQ(stripToneAndSuffix("hao3", false), "hao");
    EXPECT_EQ(stripToneAndSuffix("hua1r", true), "huar");
    EXPECT_EQ(stripSuffixLetter("Ni3A"), "ni3");
    EXPECT_EQ(stripSuffixLetter("hanl"), "han");
    EXPECT_EQ(stripSuffixLetter("hua"), "hua");
    EXPECT_EQ(stripPosSuffix("hao3l"), "hao3");
    // A learned word marks its neutral syllables with a 0.
    EXPECT_EQ(toneless("Ni3men0hao3"), "nimenhao");
    EXPECT_EQ(initialsOfPinyin("ni3men0hao3"), "nmh");
    EXPECT_EQ(stripPosSuffix("haol"), "haol");
}

TEST(Abbreviation, ExpandsEachInitialInOrder) {
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"zg", "zg zgu zug zugu"},
        {"zhg", "zhg zhgu zhug zhugu"},
        {"br", "br bir"},
        {"nrg", "nrg nrgu nirg nirgu nurg nurgu"},
        {"fyw", "fyw"},
        {"zhaor", "zhaor zuhaor"}};
    for (const auto& [text, spellings] : kCases) {
        EXPECT_EQ(join(expandAbbreviation(text), " "), spellings);
    }
    const auto many = expandAbbreviation(std::string(9, 'b'));
    EXPECT_EQ(many.size(), 256u);
    EXPECT_THAT(many, testing::Each(testing::StartsWith("bb")));
}

}  // namespace
}  // namespace zavu
