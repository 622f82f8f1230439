#pragma once

#include <string>

#include "base/system.h"
#include "engine/input_state.h"

namespace zavu {

// The values index Config::freq.
enum class DateTimeKind {
    Date,               // 2025年1月9日
    ChineseDate,        // 二〇二五年一月九日
    DashedDate,         // 2025-1-9
    DashedDay,          // 1-9
    Weekday,            // 星期四
    Time,               // 09:05
    DashedDateAndTime,  // 2025-1-9 09:05
    DashedDayAndTime,   // 1-9 09:05
    DateAndTime,        // 2025年1月9日 09:05
    DayAndWeekday,      // 1月9日 星期四
};

// Empty for a ChineseDate whose numbers have no such form.
std::string dateTimeText(DateTimeKind kind, const LocalTime& time);

// Fills `specialTexts` and `specialKinds` with every format, the most used first.
void dateTimeCandidates(CandidateList& list, const LocalTime& now = localTime());

}  // namespace zavu
