#include "USER/REWARD/ML/OVCustomerRewardTaskModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "CATEGORY/NSString+Money.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
ui::Color taskHex(const char* text) { return colorWithHexString(text).value_or(ui::Color::clear()); }
}  // namespace

int64_t OVCustomerRewardTaskModel::statusType() const {
  if (status == "INIT") return kStatusInit;
  if (status == "FINISH") return kStatusFinish;
  return 0;
}

std::string OVCustomerRewardTaskModel::statusText() const {
  switch (statusType()) {
    case kStatusInit:
    case kStatusClaim: return ov_profitText(reward, "USD", "$0.00");
    case kStatusFinish: return OVLocalizedString("Coupons_Status_Received");
    default: return "";
  }
}

ui::Color OVCustomerRewardTaskModel::statusTextColor() const {
  // The status reads on its tinted pill.
  return OVApplicationThemeManager::textToneOn(taskHex(statusType() == kStatusFinish ? "ABABAB" : "5869ff"), statusBackgroudColor());
}

ui::Color OVCustomerRewardTaskModel::statusBackgroudColor() const {
  return taskHex(statusType() == kStatusFinish ? "F5F5F5" : "E1E9FF");
}
