#include "FOLLOW/VW/OVMasterOrderTexts.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/OVDateFormatter.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "Foundation/Date.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVLatestRateModel.h"

#include <cstdio>
#include <cstdlib>

namespace OVMasterOrderTexts {

std::string signedMoney(std::string_view amount) { return ov_profitText(amount); }

std::string openTimeText(std::string_view milliseconds) {
  const double ms = std::strtod(std::string(milliseconds).c_str(), nullptr);
  return ov_dateText(foundation::Date(ms / 1000), OVDateShown::dayAndTime);
}

std::string priceText(const OVMasterFollowListModel& order, std::string_view price) {
  const std::string text(price);
  const auto point = order.tickSize.find('.');
  if (text.empty() || point == std::string::npos) return text;
  const int decimals = int(order.tickSize.size() - point - 1);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || decimals <= 0 || decimals > 10) return text;
  char out[64];
  std::snprintf(out, sizeof out, "%.*f", decimals, value);
  return out;
}

std::string sltpText(const OVMasterFollowListModel& order) {
  return (order.sl.empty() ? "--" : priceText(order, order.sl)) + "/" + (order.tp.empty() ? "--" : priceText(order, order.tp));
}

ui::AttributedString weeklyProfitLine(const OVMasterFollowListModel& order, const ui::Font& font,
                                      const ui::Color& lineColor, const ui::Color& valueColor) {
  const std::string value = order.master ? ov_percentChangeText(order.profitPercent) : "--";
  ui::TextAttributes line;
  line.font = font;
  line.foregroundColor = lineColor;
  auto text = toAttrMWith(OVLocalizedString("Home_Genius_Profit_Week") + " " + value, line);
  ui::TextAttributes accent = line;
  accent.foregroundColor = valueColor;
  changeWithText(text, value, accent);
  return text;
}

bool isOwnOrder(const OVMasterFollowListModel& order) {
  const auto user = OVCustomerManager::sharedManager().user();
  return user && !user->userId.empty() && user->userId == order.userId;
}

std::string sideText(const OVMasterFollowListModel& order) {
  return OVLocalizedString(order.isBuy() ? "Deal_Buy" : "Deal_Sell");
}

ui::Color sideColor(const OVMasterFollowListModel& order) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  return order.isBuy() ? theme.increasePriceColor : theme.decreasePriceColor;
}

bool takeQuote(OVMasterFollowListModel* order, const OVLatestMarketModel& quote, bool ignoreClosed) {
  if (!order || (ignoreClosed && order->alreadyCloseAll) || quote.s != order->symbol) return false;
  order->syncAsk(quote.a, quote.b);
  return true;
}

bool takeRate(OVMasterFollowListModel* order, const OVLatestRateModel& rate, bool ignoreClosed) {
  if (!order || (ignoreClosed && order->alreadyCloseAll) || rate.c != order->profitCurrency) return false;
  order->syncProfitRateWithAskRate(rate.a, rate.b);
  return true;
}

}  // namespace OVMasterOrderTexts
