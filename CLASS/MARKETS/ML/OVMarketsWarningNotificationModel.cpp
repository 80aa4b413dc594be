#include "MARKETS/ML/OVMarketsWarningNotificationModel.h"

#include "CATEGORY/NSString+Price.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/NSDate+Display.h"
#include "Foundation/Date.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OVMarketsWarningDirectionType OVMarketsWarningNotificationModel::u_direction() const {
  return OVMaketsWarningManager::directionTypeWithKeyString(direction);
}

OVMarketsWarningCompareType OVMarketsWarningNotificationModel::u_compareOperator() const {
  return OVMaketsWarningManager::compareTypeWithKeyString(compareOperator);
}

bool OVMarketsWarningNotificationModel::u_figuresAreNumbers() const {
  return ov_isReceivedPrice(bidPrice) && ov_isReceivedPrice(askPrice) && ov_isReceivedPrice(price);
}

const ui::AttributedString& OVMarketsWarningNotificationModel::u_attr() {
  if (attr_) return *attr_;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Font body = ui::Font::systemFont(13), small = ui::Font::systemFont(12);
  ui::AttributedString text;
  text.append(OVLocalizedString("Market_Bid") + ": ", {.font = body});
  text.append(bidPrice + "  ", {.font = body, .foregroundColor = theme.increasePriceTextColor});
  text.append(OVLocalizedString("Market_Ask") + ": ", {.font = body});
  text.append(askPrice + "\n", {.font = body, .foregroundColor = theme.decreasePriceTextColor});
  const char* sign = u_compareOperator() == OVMarketsWarningCompareTypeGE ? "≥" : "≤";
  text.append(OVLocalizedString("Deal_Warning") + ": " + sign + " " + price + "\n",
              {.font = small, .foregroundColor = theme.titleColor});
  text.append(OVLocalizedString("Home_Genius_Filter_Time") + ": " +
                  ov_dateText(foundation::Date(time / 1000), OVDateShown::dayAndTime),
              {.font = small, .foregroundColor = theme.titleColor});
  ui::ParagraphStyle paragraph;
  paragraph.alignment = ui::TextAlignment::Center;
  paragraph.lineSpacing = 5;
  text.addAttributes({0, text.length()}, {.paragraphStyle = paragraph});
  attr_ = std::move(text);
  return *attr_;
}
