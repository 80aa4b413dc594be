#include "USER/REWARD/VW/OVCustomerRewardTexts.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "Foundation/Decimal.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/REWARD/ML/OVCustomerRewardRecordModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <cstdlib>

ui::Color ovRewardHex(const char* text) { return colorWithHexString(text).value_or(ui::Color::black()); }

std::string ovRewardMoney(std::string_view amount) { return OVMarketsUtil::currencyString(amount, "0.00", ""); }

std::string ovRewardFigure(std::string_view figure) { return figure.empty() ? "0" : std::string(figure); }

bool ovRewardAboveZero(std::string_view figure) {
  if (figure.empty()) return false;
  const auto value = foundation::Decimal::parse(figure);
  return !value.isNaN() && !value.isZero() && !value.isNegative();
}

void ovRewardEmphasiseFirst(ui::AttributedString& text, std::string_view part, const ui::TextAttributes& attributes) {
  if (part.empty()) return;
  const auto at = text.string().find(part);
  if (at == std::string::npos) return;
  text.addAttributes({at, part.size()}, attributes);
}

ui::ParagraphStyle ovRewardParagraph(ui::TextAlignment alignment) {
  ui::ParagraphStyle style;
  style.alignment = alignment;
  style.lineSpacing = 3;
  return style;
}

std::string ovRewardRecordAmount(const OVCustomerRewardRecordModel& record) {
  return OVMarketsUtil::currencyString(record.money);
}

ui::Color ovRewardRecordAmountColor(const OVCustomerRewardRecordModel& record) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (record.status == "TIMEOUT") return OVApplicationThemeManager::textToneOn(ovRewardHex("91A4BD"), theme.backgroundColor);
  const auto value = foundation::Decimal::parse(record.money);
  const bool below = !record.money.empty() && !value.isNaN() && value.isNegative() && !value.isZero();
  return below ? theme.decreasePriceTextColor : theme.increasePriceTextColor;
}

std::string ovRewardRecordRemain(const OVCustomerRewardRecordModel& record) {
  const std::string left = ov_moneyText(record.surplus, "USD", "$0.00");
  if (record.status == "TIMEOUT") return ov_stringWithFormat(OVLocalizedString("Bonus_Expired"), {left});
  return OVLocalizedString("Coupons_Available") + ": " + left;
}

std::string ovRewardRecordExpiry(const OVCustomerRewardRecordModel& record) {
  return OVLocalizedString("Bonus_Expire_Date") + " " +
         ovRewardMillisecondsText(record.expireTime, OVDateShown::dayAndTime);
}

std::string ovRewardMillisecondsText(std::string_view milliseconds, OVDateShown shown) {
  if (milliseconds.empty()) return "";
  char* end = nullptr;
  const std::string text(milliseconds);
  const double ms = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return "";
  return ov_dateText(foundation::Date(ms / 1000), shown);
}
