#pragma once
// The texts every published-order card, row and detail shows the same way (signed money, the
// "MM/dd HH:mm" time of a millisecond stamp, the stop levels, the master's weekly profit line,
// the side word with its colour), and the one filter of their live pushes. No state; main thread (theme and session reads).

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/Font.h"

#include <string>
#include <string_view>

struct OVMasterFollowListModel;
struct OVLatestMarketModel;
struct OVLatestRateModel;

namespace OVMasterOrderTexts {

// "$" money with "+" in front unless the text holds "-"; "--" (no sign) for an empty amount.
std::string signedMoney(std::string_view amount);
// Milliseconds since 1970 as "MM/dd HH:mm" in the device's time zone.
std::string openTimeText(std::string_view milliseconds);
// A price of the order written with its symbol's decimals (those of `tickSize`), as the trading
// screens write it; as held when the tick size is unknown or the text is no number; "" stays "".
std::string priceText(const OVMasterFollowListModel& order, std::string_view price);
// "<sl>/<tp>", each "--" when missing, each in its symbol's decimals.
std::string sltpText(const OVMasterFollowListModel& order);
// "<Home_Genius_Profit_Week> <rate>%", or "... --" when the publisher holds no master status; the
// rate (its first occurrence) in `valueColor`, the rest in `lineColor`.
ui::AttributedString weeklyProfitLine(const OVMasterFollowListModel& order, const ui::Font& font,
                                      const ui::Color& lineColor, const ui::Color& valueColor);
// The order belongs to the signed-in user (text equality of the user ids); false when signed out.
bool isOwnOrder(const OVMasterFollowListModel& order);
// "Deal_Buy" or "Deal_Sell" and the rise or fall colour.
std::string sideText(const OVMasterFollowListModel& order);
ui::Color sideColor(const OVMasterFollowListModel& order);

// Live values: hands a push of the order's own symbol (or profit currency) to the order and says
// whether it took it. No order, another symbol or currency, or (with `ignoreClosed`) an order
// closed in full: nothing changes. One flag test and one text comparison before any arithmetic.
bool takeQuote(OVMasterFollowListModel* order, const OVLatestMarketModel& quote, bool ignoreClosed);
bool takeRate(OVMasterFollowListModel* order, const OVLatestRateModel& rate, bool ignoreClosed);

}  // namespace OVMasterOrderTexts
