#pragma once
// The rewards that came with a credited deposit, as the deposit-arrived link's query names them,
// and the popup's reward lines built from them. Decimal texts as received; an absent or empty
// value gives no line. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

namespace ui {
class AttributedString;
}

struct OVApplicationArriveDepositInfoModel : OVApplicationBaseModel {
  std::string cashBonus;
  std::string cashback;
  std::string leverage;  // the number after "1:"
  std::string vipDays;

  // Every reward given is a number (mx_wireNumber): a notification's text is shown only then.
  bool u_figuresAreNumbers() const;
  // One line per reward, icon first, in the fixed order cash bonus, cash back, leverage, VIP days.
  ui::AttributedString u_attr() const;
  // A sample with every reward; for trying the popup by hand.
  static OVApplicationArriveDepositInfoModel test();
};

BOOST_DESCRIBE_STRUCT(OVApplicationArriveDepositInfoModel, (OVApplicationBaseModel),
                      (cashBonus, cashback, leverage, vipDays))
