#pragma once
// The two notifications the calendar screens tell each other by, posted and observed on the main
// thread: a release's reminder changed (object: the release, already updated), and the filter
// was confirmed (userInfo "countryCategoryCode" and "levelCategoryCode", codes joined by ",").

inline constexpr char kFinancialCalendarUpdateNotification[] = "kFinancialCalendarUpdateNotification";
inline constexpr char kFinancialCalendarUpdateFilterNotification[] = "kFinancialCalendarUpdateFilterNotification";
