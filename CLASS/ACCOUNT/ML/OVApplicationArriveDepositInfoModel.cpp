#include "ACCOUNT/ML/OVApplicationArriveDepositInfoModel.h"

#include "CATEGORY/NSString+WireNumber.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "UIKit/Text/AttributedString.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <utility>
#include <vector>

bool OVApplicationArriveDepositInfoModel::u_figuresAreNumbers() const {
  for (const std::string* figure : {&cashBonus, &cashback, &leverage, &vipDays})
    if (!figure->empty() && !mx_wireNumber(*figure)) return false;
  return true;
}

ui::AttributedString OVApplicationArriveDepositInfoModel::u_attr() const {
  std::vector<std::pair<const char*, std::string>> lines;
  if (!cashBonus.empty())
    lines.emplace_back("icon_arrive_deposit_cashbonus",
                       " " + ov_moneyText(cashBonus, "USD", "$0.00") + " " + OVLocalizedString("Bonus_Cash_Bonus"));
  if (!cashback.empty())
    lines.emplace_back("icon_arrive_deposit_cashback",
                       " " + ov_moneyText(cashback, "USD", "$0.00") + " " + OVLocalizedString("Bonus_CashBack"));
  if (!leverage.empty())
    lines.emplace_back("icon_arrive_deposit_leverage",
                       " " + ov_stringWithFormat("%@ 1:%@", {OVLocalizedString("Received_Deposit_Leverage"), leverage}));
  if (!vipDays.empty())
    lines.emplace_back("icon_arrive_deposit_vip",
                       " " + ov_stringWithFormat(OVLocalizedString("Received_Deposit_Vip"), {vipDays}));
  ui::AttributedString text;
  for (size_t i = 0; i < lines.size(); ++i) {
    appendImageWithImageName(text, lines[i].first, {{0, -5.5}, {25, 25}});
    text.append(ui::AttributedString(lines[i].second + (i + 1 < lines.size() ? "\n\n" : "")));
  }
  return text;
}

OVApplicationArriveDepositInfoModel OVApplicationArriveDepositInfoModel::test() {
  OVApplicationArriveDepositInfoModel model;
  model.cashBonus = model.cashback = model.leverage = "500";
  model.vipDays = "3";
  return model;
}
