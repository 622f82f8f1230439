#include "engine/date_time.h"

#include <algorithm>
#include <numeric>

namespace zavu {
namespace {

constexpr const char* kNumerals[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};

// 1 to 99.
std::string chineseNumeral(int n) {
    std::string text;
    if (n >= 20) text += kNumerals[n / 10];
    if (n >= 10) text += "十";
    if (n % 10 != 0) text += kNumerals[n % 10];
    return text;
}

std::string chineseDate(const LocalTime& t) {
    if (t.year > 9999 || t.month > 19 || t.day > 99) return "";
    std::string text;
    for (const char digit : formatText("%04d", t.year)) text += kNumerals[digit - '0'];
    return text + "年" + chineseNumeral(t.month) + "月" + chineseNumeral(t.day) + "日";
}

}  // namespace

std::string dateTimeText(DateTimeKind kind, const LocalTime& t) {
    using enum DateTimeKind;
    const auto followedBy = [&t](const std::string& first, DateTimeKind second) {
        return first + " " + dateTimeText(second, t);
    };
    switch (kind) {
        case Date:
            return formatText("%d年%d月%d日", t.year, t.month, t.day);
        case ChineseDate:
            return chineseDate(t);
        case DashedDate:
            return formatText("%d-%d-%d", t.year, t.month, t.day);
        case DashedDay:
            return formatText("%d-%d", t.month, t.day);
        case Weekday:
            return formatText("星期%s", kWeekdays[t.dayOfWeek]);
        case Time:
            return formatText("%02d:%02d", t.hour, t.minute);
        case DashedDateAndTime:
            return followedBy(dateTimeText(DashedDate, t), Time);
        case DashedDayAndTime:
            return followedBy(dateTimeText(DashedDay, t), Time);
        case DateAndTime:
            return followedBy(dateTimeText(Date, t), Time);
        case DayAndWeekday:
            return followedBy(formatText("%d月%d日", t.month, t.day), Weekday);
    }
    return "";
}

void dateTimeCandidates(CandidateList& list, const LocalTime& now) {
    list.specialKinds.resize(g_config.freq.size());
    std::iota(list.specialKinds.begin(), list.specialKinds.end(), 0);
    std::ranges::stable_sort(list.specialKinds, std::greater{}, [](int kind) {
        return g_config.freq[static_cast<std::size_t>(kind)];
    });
    list.specialTexts.clear();
    for (const int kind : list.specialKinds) {
        list.specialTexts.push_back(dateTimeText(DateTimeKind{kind}, now));
    }
}

}  // namespace zavu
