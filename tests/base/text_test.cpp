/*
 * Pins down the text conversions byte by byte: UTF-8 to wide strings and back, detection of a
 * file's encoding, cutting at character borders and number parsing. Decoding and encoding are
 * tested as a pair, because a decoded file must encode to the bytes it came from. Input for which
 * that cannot hold has to be refused by decodeText.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace zavu {
namespace {

TEST(Text, ConvertsBetweenUtf8AndUtf16) {
    const std::wstring wide = {L'a', 0xFC, 0x4E2D, 0xD83D, 0xDE00};
    EXPECT_EQ(toWide("aü中😀"), wide);
    EXPECT_EQ(toUtf8(wide), "aü中😀");
}

TEST(Text, MalformedInputBecomesTheReplacementCharacter) {
    // One malformed sequence gives one U+FFFD, however many bytes it has, and the "a" behind it
    // shows that decoding picks up again at the right byte.
    for (const char* bad : {"\xE4\xB8", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(toUtf8(toWide(std::string(bad) + "a")), "\uFFFDa");
    }
    EXPECT_EQ(toUtf8(std::wstring{0xD83D}), "\uFFFD");
}

TEST(Text, DecodesUtf16ByItsByteOrderMarkOrItsNulsAndEncodesItBackAsItWas) {
    using enum TextEncoding;
    // Views with NULs inside carry an explicit length, since a plain literal would end at the
    // first one. In the first case 0D 4E is U+4E0D (不) and 3D D8 00 DE is the surrogate pair D83D
    // DE00 (😀).
    const struct {
        std::string_view bytes;
        std::string_view text;
        TextEncoding encoding;
    } cases[] = {
        {{"\xFF\xFE\x0D\x4E\r\0\n\0\x3D\xD8\x00\xDE", 12}, "不\r\n😀", Utf16LittleEndian},
        {{"\xFE\xFF\x4E\x0D\0\n", 6}, "不\n", Utf16BigEndian},
        {"\xFF\xFE", "", Utf16LittleEndian},
        {{"\x0D\x4E\t\0"
          "1\0\n\0",
          8},
         "不\t1\n",
         Utf16LittleEndianUnmarked},
        // A character whose low half is NUL does not turn the byte order round.
        {{"\x4E\0\0\t\0"
          "1",
          6},
         "一\t1",
         Utf16BigEndianUnmarked},
        {"\xEF\xBB\xBF不\xFF", "\xEF\xBB\xBF不\xFF", Utf8},
        {"\xEF\xBB\xBF\xFF\xFE!", "\xFF\xFE!", Utf8},
    };
    for (const auto& [bytes, text, encoding] : cases) {
        const std::optional<DecodedText> decoded = decodeText(bytes);
        ASSERT_TRUE(decoded) << testing::PrintToString(bytes);
        EXPECT_EQ(decoded->text, text);
        EXPECT_EQ(decoded->encoding, encoding);
        // The last case loses its UTF-8 mark in decoding, yet the mark must return here: without
        // it the leading FF FE would read as a UTF-16 mark.
        EXPECT_EQ(encodeText(decoded->text, encoding), bytes);
    }
}

TEST(Text, EncodesUtf16WithoutAMarkOnlyWhereItsNulsTellItsByteOrder) {
    EXPECT_EQ(encodeText("a不", TextEncoding::Utf16BigEndianUnmarked),
              std::string("\0a\x4E\x0D", 4));
    // 不 is 0D 4E and has no NUL to give the byte order away, so a mark is added. In the case
    // above, the zero half of "a" suffices.
    EXPECT_EQ(encodeText("不", TextEncoding::Utf16LittleEndianUnmarked), "\xFF\xFE\x0D\x4E");
    EXPECT_EQ(encodeText("", TextEncoding::Utf16LittleEndianUnmarked), "");
}

TEST(Text, RefusesTextThatCannotBeDecodedWithoutLoss) {
    const std::string twoLines = "ni3hao3\t你好\t20\t20000\nzhong1guo2\t中国\t15\t20001\n";
    // The first five are two UTF-32 marks, an odd byte count, a high surrogate followed by "a" and
    // a low surrogate alone.
    const std::string anyway[] = {
        {"\xFF\xFE\0\0a\0\0\0", 8},
        {"\0\0\xFE\xFF", 4},
        "\xFF\xFE\x0D",
        {"\xFF\xFE\x3D\xD8"
         "a\0",
         6},
        {"\xFE\xFF\xDE\x00", 4},
        // NUL is never text, in UTF-16 or behind UTF-8's mark.
        {"\xFF\xFEq\0\0\0", 6},
        {"\xEF\xBB\xBF\0\0\xFE\xFF", 7},
        // UTF-16 without a mark cut short, a stray NUL in UTF-8, NULs where a write stopped.
        {"b\0q\0\n", 5},
        twoLines + '\0',
        twoLines.substr(0, 20) + std::string(8, '\0') + twoLines.substr(20),
    };
    for (const std::string& bytes : anyway) {
        EXPECT_FALSE(decodeText(bytes)) << testing::PrintToString(bytes);
    }
    // A legacy code page.
    const std::string_view unlessWellFormed[] = {"\xB2\xBB\xBF\xCD"};
    for (const std::string_view bytes : unlessWellFormed) {
        // Malformed UTF-8 without NULs is accepted by default and refused when the caller asks for
        // WellFormed.
        EXPECT_TRUE(decodeText(bytes)) << testing::PrintToString(bytes);
        EXPECT_FALSE(decodeText(bytes, Utf8Bytes::WellFormed)) << testing::PrintToString(bytes);
    }
    EXPECT_TRUE(decodeText("\xEF\xBB\xBF不客气", Utf8Bytes::WellFormed));
}

TEST(Text, NeverCutsInsideACharacter) {
    // Byte 6 falls inside 国, which takes bytes 5 to 7, so the prefix ends after four bytes.
    EXPECT_EQ(utf8Prefix("a中国", 6), "a中");
    EXPECT_EQ(utf8Characters("a中\xE5"), (std::vector<std::string_view>{"a", "中", "\xE5"}));
}

TEST(Text, NumbersStopAtTheLimitsOfTheirType) {
    EXPECT_EQ(parseInteger<int>(" \t-12.5"), -12);
    EXPECT_EQ(parseInteger<int>("x1"), 0);
    // 4294967297 is 2^32 + 1 and would wrap to 1, but the parser stops at the limit. Likewise "-1"
    // becomes 0 for an unsigned type.
    EXPECT_EQ(parseInteger<int>("4294967297"), 2147483647);
    EXPECT_EQ(parseInteger<int>("-99999999999999999999999"), -2147483647 - 1);
    EXPECT_EQ(parseInteger<std::uint32_t>("-1"), 0u);
}

}  // namespace
}  // namespace zavu
