/*
 * Checks what is offered after the key v: results of sums, numbers written in Chinese, and dates.
 * Most tests call the evaluator or the date list directly, and one types the keys in both input
 * modes.
 */
#include "engine/v_key.h"

#include "engine/date_time.h"
#include "tests/engine/engine_fixture.h"

namespace zavu {
namespace {

using VKey = EngineTest;

TEST_F(VKey, EvaluatesDatesSumsAndNumbers) {
    // A year is padded to four digits in Chinese, and one of five digits gets no Chinese form.
    // Where a sum has no result, as in 5/0 or 5+, the 5 alone is written out.
    const Case cases[] = {
        {"2024.10.1", "2024年10月1日 2024-10-1 二〇二四年十月一日"},
        {"824.12.30", "824年12月30日 824-12-30 〇八二四年十二月三十日"},
        {"12024.1.100", "12024年1月100日 12024-1-100"},
        {"3+4", "7 3+4=7"},
        {"5+-3", "2 5+-3=2"},
        {"7/2", "7/2=3.500 3.500"},
        {"100000*100000", "10000000000 100000*100000=10000000000"},
        {"5/0", "五 伍"},
        {"5+", "五 伍"},
        {"0", "零"},
        {"10203", "一万零二百零三 壹万零贰佰零叁"},
        {"20000", "二万 贰万"},
        {"123456", "123456"},
    };
    for (const auto& [expression, expected] : cases) {
        EXPECT_EQ(join(evaluateVKeyExpression(expression), " "), expected);
    }
}

TEST_F(VKey, NeverAnswersOnlyPartOfTheQuestion) {
    // What cannot be answered whole comes back unchanged. 4294967297 is 2^32 + 1, so cut to 32
    // bits the sum would wrongly be 2.
    for (const std::string expression : {"1.5+2", "2+1.5", "1+2+3", "4294967297+1", "2024.1.1+3"}) {
        EXPECT_THAT(evaluateVKeyExpression(expression), testing::ElementsAre(expression));
    }
}

TEST_F(VKey, BothInputModesCalculateAndListDates) {
    for (const bool shuangpin : {false, true}) {
        if (shuangpin) useShuangpin(ShuangpinScheme::A);
        EXPECT_EQ(shownFor("v5*0"), "0 5*0=0");
        EXPECT_THAT(shownFor("v"), testing::EndsWith("日"));
        EXPECT_EQ(state.panel.bottomItems.size(), 9u);
    }
}

TEST_F(VKey, TheMostUsedDateFormatComesFirst) {
    // A single use is enough to move the time ahead of the formats with none, which keep their
    // order.
    ++g_config.freq[static_cast<int>(DateTimeKind::Time)];
    dateTimeCandidates(
        state.list, {.year = 2026, .month = 1, .day = 25, .dayOfWeek = 0, .hour = 9, .minute = 5});
    EXPECT_EQ(join(state.list.specialTexts, "|"),
              "09:05|2026年1月25日|二〇二六年一月二十五日|2026-1-25|1-25|星期日|2026-1-25 09:05|"
              "1-25 09:05|2026年1月25日 09:05|1月25日 星期日");
    EXPECT_EQ(state.list.specialKinds.front(), 5);
}

}  // namespace
}  // namespace zavu
