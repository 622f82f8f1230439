#include <gmock/gmock.h>

#include <cstring>
#include <functional>

#include "base/system.h"
#include "lexicon/dict_search.h"
#include "lexicon/main_dict.h"
#include "tests/support/fixture_dict.h"
#include "tests/support/temp_folder.h"

namespace zavu {
namespace {

constexpr std::string_view kWords = R"(
    中     zhong1           90   f  1
    重     zhong4           95   a  4
    众     zhong4o          20   n  o
    花儿   hua1r            30   n  r
    想     fiang3           80   v  3
    中国   zhong1-guo2      200  ns
    中国人 zhong1-guo2-ren2 250  n
    人民   ren2-min2        150  n
)";

class Dictionary : public testing::Test {
protected:
    bool load(std::string_view bytes) {
        dict.unload();
        return dict.load(folder.write("words.dic", bytes));
    }

    std::string found(std::string_view pinyin, const SearchOptions& options = {}) {
        std::vector<std::string> texts;
        for (const DictMatch& match : context.search(pinyin, options)) {
            texts.emplace_back(dict.entryAt(match.entry).wordText());
            if (match.rightEntry != kNoEntry)
                texts.back() += dict.entryAt(match.rightEntry).wordText();
        }
        return join(texts, " ");
    }

    TempFolder folder;
    MainDict dict;
    DictSearchContext context{dict};
};

TEST_F(Dictionary, ADamagedFileFailsOrKeepsItsWholeRecords) {
    const std::string whole = fixtureDict(kWords);
    EXPECT_FALSE(dict.load(folder / "missing.dic"));
    EXPECT_FALSE(load(whole.substr(0, 59)));
    EXPECT_FALSE(load("X" + whole.substr(1)));
    EXPECT_EQ(found("zhong"), "");

    std::string cut = whole.substr(0, 60 + 3 * 156 + 100);
    cut.replace(8, 4, "\xFF\xFF\xFF\xFF");
    ASSERT_TRUE(load(cut));
    EXPECT_EQ(dict.entries().size(), 3u);
}

TEST_F(Dictionary, FieldsFilledToTheBrimEndWithTheField) {
    ASSERT_TRUE(load(fixtureDict(kWords).substr(0, 60) + std::string(156, 'a')));
    const DictEntry& entry = dict.entryAt(0);
    EXPECT_EQ(entry.numSyllables(), 7);
    EXPECT_EQ(entry.syllableCode(6).size(), 9u);
    EXPECT_EQ(entry.wordText().size(), 45u);
    EXPECT_EQ(entry.posTag().size(), 3u);
    EXPECT_EQ(entry.markers().size(), 8u);
}

TEST_F(Dictionary, AFieldEndsAtItsFirstNul) {
    // A field's end is looked for eight bytes at a time. High bytes, as in every Chinese text, are
    // those that such a search could take for a NUL.
    constexpr std::size_t kFirstCode = 1;
    constexpr std::size_t kText = 72;
    const auto recordWithNulAt = [](std::size_t field, std::size_t length, std::size_t size) {
        std::string record(156, '\x81');
        record.replace(field + length, size - length, size - length, '\x01');
        record[field + length] = '\0';
        return record;
    };
    const std::string header = fixtureDict(kWords).substr(0, 60);
    for (std::size_t length = 0; length < 10; ++length) {
        ASSERT_TRUE(load(header + recordWithNulAt(kFirstCode, length, 10)));
        EXPECT_EQ(dict.entryAt(0).syllableCode(0), std::string(length, '\x81'));
    }
    for (std::size_t length = 0; length < 45; ++length) {
        ASSERT_TRUE(load(header + recordWithNulAt(kText, length, 45)));
        EXPECT_EQ(dict.entryAt(0).wordText(), std::string(length, '\x81'));
    }
}

TEST_F(Dictionary, IndexesEachKindOfKey) {
    ASSERT_TRUE(load(fixtureDict(kWords)));
    std::vector<std::string> keys;
    for (const IndexKey& key : dict.keyIndex().sortedKeys()) keys.emplace_back(key.text());
    EXPECT_EQ(join(keys, " "),
              "abbr:f abbr:h abbr:rm abbr:z abbr:zg abbr:zgr fiang3 huar1 renmin zhong1 zhong4 "
              "zhongguo zhongguoren");
    EXPECT_EQ(dict.keyIndex().keysWithPrefix("zhong").size(), 4u);
    EXPECT_EQ(dict.keyIndex().syllablesByInitial('h'), Readings{"huar"});
}

// A search for longer words, or for words of certain syllables, passes over a key by these alone.
TEST_F(Dictionary, AKeyTellsHowLongItsWordsAndTheirSyllablesMayBe) {
    ASSERT_TRUE(load(fixtureDict(kWords)));
    const auto key = [&](std::string_view text) -> const IndexKey& {
        return dict.keyIndex().keysWithPrefix(text).front();
    };
    const auto lengths = [](std::initializer_list<std::size_t> letters) {
        std::vector<std::uint8_t> bits;
        for (const std::size_t count : letters) bits.push_back(IndexKey::lengthBit(count));
        return bits;
    };
    EXPECT_TRUE(key("zhongguo").mayHaveMoreSyllablesThan(1));
    EXPECT_FALSE(key("zhongguo").mayHaveMoreSyllablesThan(2));
    EXPECT_TRUE(key("zhongguo").mayHaveSyllableLengths(lengths({5, 3})));
    EXPECT_FALSE(key("zhongguo").mayHaveSyllableLengths(lengths({5, 4})));
    EXPECT_FALSE(key("zhongguo").mayHaveSyllableLengths(lengths({4})));
    // Past the syllables given any length will do, but there must be a syllable at each given.
    EXPECT_TRUE(key("zhongguoren").mayHaveSyllableLengths(lengths({5})));
    EXPECT_TRUE(key("zhongguoren").mayHaveSyllableLengths(lengths({5, 3, 3})));
    EXPECT_FALSE(key("zhongguoren").mayHaveSyllableLengths(lengths({5, 3, 3, 1})));
    // A tone digit is no letter of the spelling; a marker letter is one, as the erhua r.
    EXPECT_TRUE(key("zhong4").mayHaveSyllableLengths(lengths({5})));
    EXPECT_TRUE(key("zhong4").mayHaveSyllableLengths(lengths({6})));
    EXPECT_TRUE(key("huar1").mayHaveSyllableLengths(lengths({4})));
    EXPECT_FALSE(key("huar1").mayHaveSyllableLengths(lengths({3})));

    // Only seven syllables of a word are stored, so one of seven may have more than any count.
    ASSERT_TRUE(load(fixtureDict(kWords).substr(0, 60) + std::string(156, 'a')));
    EXPECT_TRUE(dict.keyIndex().sortedKeys().back().mayHaveMoreSyllablesThan(9));
}

TEST_F(Dictionary, APrebuiltIndexCountsOnlyWhileItAndTheWordsAreUnchanged) {
    const std::string words = fixtureDict(kWords);
    ASSERT_TRUE(load(words));
    const std::vector<char> built = build_index(dict.entries());
    const std::string image(built.begin(), built.end());
    EXPECT_TRUE(isImageOf(image, dict.entries()));
    EXPECT_FALSE(isImageOf(image.substr(0, image.size() - 1), dict.entries()));
    for (std::size_t i = 0; i < image.size(); ++i) {
        std::string damaged = image;
        damaged[i] ^= 0x40;
        EXPECT_FALSE(isImageOf(damaged, dict.entries())) << i;
    }

    folder.write("words.idx", image);
    ASSERT_TRUE(load(words));
    EXPECT_EQ(found("zhong"), "重 中 众");
    ASSERT_TRUE(load(std::string(words).replace(words.find("zhong1"), 1, "c")));
    EXPECT_EQ(found("chong"), "中");
}

// Damage that a checksum cannot show, since anyone can write a fitting one.
TEST_F(Dictionary, AnIndexThatPointsOutsideItselfOrTheWordsIsBuiltAfresh) {
    const std::string words = fixtureDict(kWords);
    ASSERT_TRUE(load(words));
    const auto searches = [this] {
        return found("zhong", {.prefix = true}) + "|" + found("zg", {.expandInitials = true}) +
               "|" + found("huar") + "|" + found("renmin");
    };
    const std::string expected = searches();
    const std::vector<char> built = build_index(dict.entries());
    const std::string image(built.begin(), built.end());
    const IndexTables tables = tablesOfImage(image);
    const auto offsetOf = [&](const void* field) {
        return static_cast<std::size_t>(static_cast<const char*>(field) - image.data());
    };
    const auto put = [](std::string& bytes, std::size_t offset, std::uint32_t value) {
        std::memcpy(bytes.data() + offset, &value, sizeof value);
    };
    constexpr std::size_t kKeyCountAt = 8, kSlotCountAt = 16;
    const std::size_t firstKeyAt = offsetOf(tables.sortedKeys.data());
    const std::size_t lastKeyAt = offsetOf(&tables.sortedKeys.back());
    const std::size_t firstEntryAt = offsetOf(tables.sortedKeys.front().entries().data());
    const std::size_t slotsAt = offsetOf(tables.slots.data());
    const auto slotAt = [&](std::size_t slot) { return slotsAt + slot * sizeof(std::uint32_t); };
    const std::size_t anEmptySlot = std::ranges::find(tables.slots, 0u) - tables.slots.begin();
    const auto keyCount = static_cast<std::uint32_t>(tables.sortedKeys.size());

    const std::pair<const char*, std::function<void(std::string&)>> kDamage[] = {
        {"a huge key count", [&](std::string& bytes) { put(bytes, kKeyCountAt, 0x10000000); }},
        {"a key count past the end",
         [&](std::string& bytes) { put(bytes, kKeyCountAt, 0xFFFFFFFF); }},
        {"a slot count that is no power of two",
         [&](std::string& bytes) { put(bytes, kSlotCountAt, tables.slots.size() - 1); }},
        {"a text past the end", [&](std::string& bytes) { put(bytes, lastKeyAt, bytes.size()); }},
        {"entries past the end", [&](std::string& bytes) { put(bytes, lastKeyAt + 8, 1000); }},
        {"entries before the entries", [&](std::string& bytes) { put(bytes, firstKeyAt + 4, 0); }},
        {"entries out of step",
         [&](std::string& bytes) { put(bytes, firstKeyAt + 4, sizeof(EntryIndex) * 40 + 1); }},
        {"an entry past the words",
         [&](std::string& bytes) { put(bytes, firstEntryAt, dict.entries().size()); }},
        {"a negative entry", [&](std::string& bytes) { put(bytes, firstEntryAt, 0xFFFFFFFF); }},
        {"a slot past the keys",
         [&](std::string& bytes) { put(bytes, slotAt(anEmptySlot), keyCount + 1); }},
        {"all slots set",
         [&](std::string& bytes) {
             for (std::size_t slot = 0; slot < tables.slots.size(); ++slot) {
                 if (tables.slots[slot] == 0) put(bytes, slotAt(slot), 1);
             }
         }},
        {"a cut end", [&](std::string& bytes) { bytes.resize(bytes.size() - 1); }},
    };
    for (const auto& [name, damage] : kDamage) {
        std::string damaged = image;
        damage(damaged);
        sealImage(damaged, dict.entries());
        EXPECT_FALSE(isImageOf(damaged, dict.entries())) << name;
        folder.write("words.idx", damaged);
        ASSERT_TRUE(load(words));
        EXPECT_EQ(searches(), expected) << name;
    }
}

TEST_F(Dictionary, SearchesAndRanks) {
    ASSERT_TRUE(load(fixtureDict(kWords)));
    EXPECT_EQ(found("zhong"), "重 中 众");
    EXPECT_EQ(found("zhong", {.tone = 1}), "中");
    EXPECT_EQ(found("zhong", {.prefix = true}), "重 中 众 中国 中国人");
    EXPECT_EQ(found("zhong", {.prefix = true, .maxSyllables = 2}), "重 中 众 中国");
    EXPECT_EQ(found("xiang"), "");
    EXPECT_EQ(found("xiang", {.raw = false}), "想");
    EXPECT_EQ(found("zg", {.expandInitials = true}), "中国");
    EXPECT_EQ(found("renminrenmin"), "人民人民");
}

TEST_F(Dictionary, ALetterIsSearchedAfreshInAReloadedDictionary) {
    const std::string words = fixtureDict(kWords);
    ASSERT_TRUE(load(words));
    EXPECT_EQ(found("c", {.prefix = true}), "");
    ASSERT_TRUE(load(std::string(words).replace(words.find("zhong1"), 1, "c")));
    EXPECT_EQ(found("c", {.prefix = true}), "中");
}

TEST_F(Dictionary, AWordFlaggedFIsNeverFound) {
    constexpr std::size_t kFirstFlag = 60 + 125;
    std::string bytes = fixtureDict(kWords);
    bytes[kFirstFlag] = 'F';
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(found("zhong"), "重 众");
}

// The index that ships, read where it is used: in a 32-bit process its 64-bit sums and offsets are
// taken over files mapped into a 32-bit address space.
class ShippedIndex : public Dictionary {};

TEST_F(ShippedIndex, IsTakenAsThatOfTheShippedWords) {
    const Path shipped = environmentPath("ZAVU_SHIPPED_FOLDER");
    if (shipped.empty()) GTEST_SKIP() << "ZAVU_SHIPPED_FOLDER names no installable folder";
    const Path words = shipped / "lanwxingy.dic";
    ASSERT_TRUE(dict.load(words)) << pathText(shipped) << ": run scripts/build.";
    EXPECT_TRUE(isImageOf(MappedFile(indexPathOf(words)).bytes(), dict.entries()));
    EXPECT_THAT(found("zhongguo"), testing::HasSubstr("中国"));
}

TEST(DictEntryScore, TheWeightCountsFromHalfUp) {
    const auto scoreAt = [](float weight) {
        return DictEntry::pack({.frequency = 100, .weightPercent = weight})->baseScore();
    };
    EXPECT_EQ(scoreAt(150), 150);
    EXPECT_EQ(scoreAt(0), 50);
    EXPECT_EQ(scoreAt(std::numeric_limits<float>::quiet_NaN()), 50);
}

}  // namespace
}  // namespace zavu
