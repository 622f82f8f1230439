/*
 * Checks a dictionary of codes that is kept as tabbed text or as a binary file. Bytes go through
 * the fixture's load into the dictionary, are searched, edited or merged with imports there, and
 * are saved again to be compared byte by byte. Kinds, numbers and second codes are followed
 * through both forms, since they share one text column. The tests also pin down which input leaves
 * a file that must not be overwritten.
 */
#include "userdata/aux_dict.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "tests/support/temp_folder.h"
#include "userdata/aux_formats.h"

namespace zavu {
namespace {

using testing::FieldsAre;

// GoogleTest builds a new fixture for each test, so the folder and the dictionary start afresh and
// no test sees the entries of another.
class Aux : public testing::Test {
protected:
    // Each call writes the same codes.txt, which then is dict.path(), so a test can save there and
    // compare the file's bytes.
    bool load(std::string_view bytes) { return dict.load(folder.write("codes.txt", bytes)); }

    // Joins the characters in the order of the results, so one string checks both which entries
    // were found and how they were ranked.
    static std::string chars(const std::vector<AuxEntry>& entries) {
        std::string text;
        for (const AuxEntry& entry : entries) text += entry.chars;
        return text;
    }

    TempFolder folder;
    AuxDict dict;
};

// Columns are code, second code or kind, characters, reading and number, and shorter lines leave
// some out. Lines without a tab or without a code are skipped, a lone carriage return ends a line,
// and the last line needs no end.
constexpr std::string_view kEveryKindOfLine =
    "\xEF\xBB\xBF# comment\r\nABC\tx\n\nno tab\n\tno code\nb\ty\t\" r \"\rc\tz\t（）\t7\n"
    "d\t12\tw\t\t-3\ne\tf\tv\tr\t99999999999\tdropped\ng\tG2\tu\t\t1";
// What a save makes of the lines above: codes in lower case, five columns and CRLF. The quoted
// reading is trimmed to r and the empty brackets vanish. The number -3 becomes 0 and 99999999999
// becomes 2147483647. A lone f turns into the kind F, while G2 is an ordinary second code and
// becomes g2.
constexpr std::string_view kWrittenLines =
    "abc\t\tx\t\t0\r\nb\t\ty\tr\t0\r\nc\t\tz\t\t7\r\nd\t12\tw\t\t0\r\n"
    "e\tF\tv\tr\t2147483647\r\ng\tg2\tu\t\t1\r\n";

TEST_F(Aux, EntriesSurviveBothForms) {
    ASSERT_TRUE(load(kEveryKindOfLine));
    // The extension picks the form, in capitals too: this file is binary, and copy.txt below is
    // text.
    ASSERT_TRUE(dict.save(folder / "codes.DIC"));
    using namespace std::string_literals;
    // The header takes 4 + 4 + 4 + 4 + 16 = 32 bytes, and its fourth field holds that 32 (0x20),
    // where the first entry starts. The third field is the count of 6 entries. The s suffix keeps
    // the zero bytes, at which a plain literal would end.
    EXPECT_THAT(folder.read("codes.DIC"),
                testing::StartsWith("QLUX\1\0\0\0\6\0\0\0\x20\0\0\0"s + std::string(16, '\0') +
                                    "\3\0abc\0\0\1\0x\0\0\0\0\0\0\0\0\0"s));
    AuxDict copy;
    ASSERT_TRUE(copy.load(folder / "codes.DIC"));
    ASSERT_TRUE(copy.save(folder / "copy.txt"));
    EXPECT_EQ(folder.read("copy.txt"), kWrittenLines);
}

TEST_F(Aux, ADamagedBinaryFileServesWhatItHasButIsNeverSavedBack) {
    load("a\tx\nb\ty\n");
    ASSERT_TRUE(dict.save(folder / "whole.dic"));
    std::string bytes = folder.read("whole.dic");
    // Bytes 8 to 11 hold the number of entries. The file now claims 4294967295 of them and holds
    // two, which must still be found after the failed load.
    bytes.replace(8, 4, "\xFF\xFF\xFF\xFF");

    EXPECT_FALSE(dict.load(folder.write("damaged.dic", bytes)));
    EXPECT_EQ(chars(dict.search("b", 9, true)), "y");
    EXPECT_FALSE(dict.readWhole());
    EXPECT_FALSE(dict.save(folder / "damaged.dic"));
    EXPECT_EQ(folder.read("damaged.dic"), bytes);
}

TEST_F(Aux, SearchesCodesWithAndWithoutDigitsAndStrokesWithinTheirWindow) {
    // Results are ranked by falling number and cut at 3, so the prefix a gives B (3), C (2), A
    // (1). The code m3a1 is found as ma without its digits and as m3 with them, and E is found
    // through its second code mb. The query hs finds G but not F, although hsphz starts with hs;
    // one letter more reaches F. A query in capitals finds nothing.
    load(
        "a\tA\t\t1\nab\tB\t\t3\nabc\tC\t\t2\nm3a1\tD\nx\tmb\tE\t\t5\n"
        "hsphz\t5\tF\t\t0\nhs\t0\tG\t\t0\n");
    EXPECT_TRUE(dict.hasDigitKinds());
    const struct {
        std::string_view query;
        bool exact;
        std::string_view found;
    } cases[] = {{"a", false, "BCA"}, {"a", true, "A"}, {"ma", true, "D"},  {"m3", false, "D"},
                 {"m", false, "ED"},  {"m", true, ""},  {"hs", false, "G"}, {"hsp", false, "F"},
                 {"", false, "EBC"},  {"", true, ""},   {"zz", false, ""},  {"A", false, ""}};
    for (const auto& [query, exact, found] : cases) {
        EXPECT_EQ(chars(dict.search(query, 3, exact)), found) << query << exact;
    }
}

TEST(AuxToneCode, SpellsTheSyllablesWithAgreeingTones) {
    using enum ToneCodeMatch;
    // A code without a tone agrees with a given tone, and a code with one agrees when no tones are
    // given. In xianv the v belongs to an and conflicts with tone 2. In mawo the w begins the
    // syllable wo and is not taken as a tone of ma. Two tone letters in a row, or the digit 0,
    // make the code no match at all.
    const struct {
        std::string_view code;
        std::vector<std::string> syllables;
        std::vector<int> tones;
        ToneCodeMatch expected;
    } cases[] = {{"ma3", {"ma"}, {}, Match},        {"ma3", {"ma"}, {1}, ToneConflict},
                 {"ma", {"ma"}, {1}, Match},        {"mavx", {"ma"}, {}, None},
                 {"ma0", {"ma"}, {}, None},         {"xianv", {"xi", "an"}, {0, 2}, ToneConflict},
                 {"mawo", {"ma", "wo"}, {1}, Match}};
    for (const auto& [code, syllables, tones, expected] : cases) {
        EXPECT_EQ(matchToneCode(code, syllables, tones), expected) << code;
    }
}

TEST_F(Aux, ToneCodesNeedADigitOrAQuarterOfTheEntries) {
    // At most one code of five, many, ends in a letter that could be a tone, and 20 percent is
    // under a quarter. In the next load mav and the second code max make it two of five, or 40
    // percent.
    load("many\tA\ncat\tB\ndog\tC\nfish\tD\nbird\tE\n");
    EXPECT_FALSE(dict.hasToneCodes());
    load("mav\t妈\t\t1\nq\tmax\t马\t\t2\ncat\tB\ndog\tC\nfish\tD\n");
    EXPECT_TRUE(dict.hasToneCodes());
    const std::string syllables[] = {"ma"};
    EXPECT_EQ(chars(dict.matchSyllables(syllables, {}, 9)), "马妈");
    // Tone 1 keeps mav and drops max, which was found above through its second code and came first
    // by its number 2.
    EXPECT_EQ(chars(dict.matchSyllables(syllables, std::vector{1}, 9)), "妈");
}

TEST_F(Aux, EditsAreNormalisedOrRefused) {
    load("a\tq\tx\t\t1\nb\ty\n");
    // The refused edits are an empty code, characters with a tab, which would split the column
    // when saved, and the indexes 2 and -1 for a list of two entries.
    EXPECT_FALSE(dict.add("", "", "z", "", 0));
    EXPECT_FALSE(dict.add("c", "", "z\tz", "", 0));
    EXPECT_FALSE(dict.updateAt(2, "c", "", "z", "", 0));
    EXPECT_FALSE(dict.removeAt(-1));
    // The accepted values are normalised: codes go to lower case, empty brackets become an empty
    // reading and -4 becomes 0. The search for d below then finds this entry through its second
    // code.
    EXPECT_TRUE(dict.updateAt(0, "C", "D", "z", "()", -4));
    EXPECT_TRUE(dict.removeAt(1));
    EXPECT_TRUE(dict.add("de", "", "w", "r", 2));
    EXPECT_EQ(chars(dict.search("d", 9, false)), "wz");
    ASSERT_TRUE(dict.save(dict.path()));
    EXPECT_EQ(folder.read("codes.txt"), "c\td\tz\t\t0\r\nde\t\tw\tr\t2\r\n");
}

// In text, a second column of digits gives the kind by its first digit and the number by its
// value: 007 is kind 0 with number 7, and 12 is kind 1 with number 12. F has the number 0, and ab
// stays a second code.
TEST_F(Aux, EachFormReadsBackTheKindAndNumberItWasGiven) {
    AuxEntryTable binary;
    for (const auto& [kind, number] :
         {std::pair('5', 12), {'0', 12}, {'\5', 12}, {AuxEntry::kKindF, 12}, {'5', 0}}) {
        // The second code x comes back just for the kind '\5', a control character and not the
        // digit 5. That entry loses its number instead.
        binary.append({.code = "hs", .code2 = "x", .chars = "十", .kind = kind, .number = number});
    }
    ASSERT_TRUE(replaceFile(folder / "strokes.dic", writeAuxBinary(binary)));
    const struct {
        std::string_view file;
        std::string_view readBack;  // Kind, number and second code of each entry.
    } cases[] = {
        {"hs\t007\t十\t\t1\nhs\t0\t十\t\t1\nhs\t12\t十\t\t1\nhs\tF\t十\t\t1\nhs\tab\t十\t\t1\n",
         "0 7 |0 0 |1 12 |F 0 |  0 ab"},
        // The text form takes a stroke kind's digit from its number, so only the window stays.
        {"strokes.dic", "1 12 |0 12 |  0 x|F 0 |0 0 "},
    };
    for (const auto& [file, readBack] : cases) {
        SCOPED_TRACE(file);
        const Path source = file.ends_with(".dic") ? folder / file : folder.write("t.txt", file);
        ASSERT_TRUE(dict.load(source));
        ASSERT_TRUE(dict.save(folder / "copy.txt"));
        AuxDict copy;
        ASSERT_TRUE(copy.load(folder / "copy.txt"));
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < copy.size(); ++i) {
            const AuxEntry entry = copy.entryAt(i);
            seen.push_back(std::string(1, entry.kind ? entry.kind : ' ') + ' ' +
                           std::to_string(entry.number) + ' ' + std::string(entry.code2));
        }
        EXPECT_EQ(join(seen, "|"), readBack);
        std::filesystem::remove(folder / "copy.txt");
    }
}

// updateAt has no parameter for the kind, so an empty second code must not wipe the column that
// holds 12 or F.
TEST_F(Aux, AnEditKeepsTheKindAndTheNumber) {
    load("hs\t12\t十\t\t5\nhs\tF\t土\t\t1\n");
    ASSERT_TRUE(dict.updateAt(0, "hs", "", "干", "gan", 6));
    ASSERT_TRUE(dict.updateAt(1, "hs", "", "士", "", 1));
    ASSERT_TRUE(dict.save(dict.path()));
    EXPECT_EQ(folder.read("codes.txt"), "hs\t12\t干\tgan\t6\r\nhs\tF\t士\t\t1\r\n");
    EXPECT_EQ(chars(dict.search("hs", 9, true)), "士");
}

TEST_F(Aux, ImportsBothFormsOnceAndRefusesCustomPhrases) {
    AuxDict source;
    source.load(folder.write("source.txt", kEveryKindOfLine));
    ASSERT_TRUE(source.save(folder / "source.dic"));

    load("abc\tx\n");
    // The fields are entries added, entries already present, a file of custom phrases, and an
    // unreadable encoding. Of the six source entries abc is already here, which leaves five new
    // ones.
    EXPECT_THAT(dict.importFromFile(folder / "source.dic"), FieldsAre(5, 1, false, false));
    EXPECT_THAT(
        dict.importFromFile(folder.write("marked.txt", "\xEF\xBB\xBF# c\nb\ty\nn\tn\nn\tn")),
        FieldsAre(1, 2, false, false));
    EXPECT_THAT(dict.importFromFile(folder.write("phrases.dic", "new\t1\ntext\n")),
                FieldsAre(0, 0, true, false));
    EXPECT_THAT(dict.importFromFile(folder / "missing.txt"), FieldsAre(0, 0, false, false));
    EXPECT_THAT(dict.importFromFile(folder.write(
                    "wide.txt", encodeText("w\t文\r\n", TextEncoding::Utf16LittleEndian))),
                FieldsAre(1, 0, false, false));
    // The length of 8 keeps the zero bytes. FF FE alone marks UTF-16, but followed by two zero
    // bytes it is the UTF-32 mark, and the file is refused.
    EXPECT_THAT(dict.importFromFile(folder.write("wide.txt", {"\xFF\xFE\0\0w\0\0\0", 8})),
                FieldsAre(0, 0, false, true));
    // The legacy Chinese code page.
    EXPECT_THAT(dict.importFromFile(folder.write(
                    "gbk.txt",
                    "apple\t\xC6\xBB\xB9\xFB\tp\xA8\xAAnggu\xA8\xAF\nbanana\t\xCF\xE3\xBD\xB6\n")),
                FieldsAre(0, 0, false, true));
    // One entry loaded at the start, then 5 + 1 + 1 added by the imports; the refused files leave
    // nothing behind.
    EXPECT_EQ(dict.size(), 8u);
}

TEST_F(Aux, ATextFormInUtf16IsReadAndOneInAnUnknownEncodingNeverSaved) {
    load(encodeText("# 近义\r\nkx\t开心\tkai xin\t3\r\n", TextEncoding::Utf16BigEndian));
    EXPECT_EQ(chars(dict.search("kx", 9, true)), "开心");

    // The big-endian mark of UTF-32, with the length given for the sake of its zero bytes.
    const std::string unknown("\0\0\xFE\xFF\0\0\0k", 8);
    EXPECT_FALSE(load(unknown));
    EXPECT_TRUE(dict.unknownEncoding());
    // The entry can be added in memory, so the failed save below is owed to the file's encoding
    // and not to an empty dictionary.
    ASSERT_TRUE(dict.add("kx", "", "开心", "", 1));
    EXPECT_FALSE(dict.save(dict.path()));
    EXPECT_EQ(folder.read("codes.txt"), unknown);
}

}  // namespace
}  // namespace zavu
