#pragma once
// The texts the bonus screens share: money with the currency's two decimals, the zero test of a
// figure, the first-occurrence emphasis of a figure in a composed text, the rule paragraph style,
// and the texts and colours of a bonus record row (the bonus history and the message centre's
// cashback page draw the same record). No state; main thread.

#include "CATEGORY/NSDate+Display.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/AttributedString.h"

#include <string>
#include <string_view>

struct OVCustomerRewardRecordModel;

// The colour of a hex text such as "91A4BD"; black for a malformed one.
ui::Color ovRewardHex(const char* text);
// "25.5" → "25.50", "1000" → "1,000.00"; an absent or unreadable amount reads "0.00".
std::string ovRewardMoney(std::string_view amount);
// A figure as received, "0" when absent.
std::string ovRewardFigure(std::string_view figure);
// Whether the decimal text is a number above zero (absent or unreadable: no).
bool ovRewardAboveZero(std::string_view figure);
// Merges `attributes` into the first exact occurrence of `part`; nothing when it does not occur.
void ovRewardEmphasiseFirst(ui::AttributedString& text, std::string_view part, const ui::TextAttributes& attributes);
// Line spacing 3 with the alignment.
ui::ParagraphStyle ovRewardParagraph(ui::TextAlignment alignment = ui::TextAlignment::Natural);

// Bonus record rows ---
// "-$5.00", "$0.00"; "--" for an absent amount.
std::string ovRewardRecordAmount(const OVCustomerRewardRecordModel& record);
// "91A4BD" for an expired record, else the rise colour from zero up and the fall colour below.
ui::Color ovRewardRecordAmountColor(const OVCustomerRewardRecordModel& record);
// Expired: "Bonus_Expired" with "$" and what is left; otherwise "Coupons_Available: $<left>".
std::string ovRewardRecordRemain(const OVCustomerRewardRecordModel& record);
// "Bonus_Expire_Date" and the expiry's day and time in the device's time zone.
std::string ovRewardRecordExpiry(const OVCustomerRewardRecordModel& record);
// Milliseconds since 1970 as text, shown as the app language writes that kind of date in the
// device's time zone; "" when unreadable.
std::string ovRewardMillisecondsText(std::string_view milliseconds, OVDateShown shown);
