#include "USER/LOGIN/VC/OVPasswordRules.h"

#include "UIKit/Text/TextUnits.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

int64_t OVMinPwdLength() {
  const auto setting = OVApplicationRunInfo::sharedManager().settingModel();
  return setting ? setting->minPwdLength : 8;
}

int64_t OVMaxPwdLength() {
  const auto setting = OVApplicationRunInfo::sharedManager().settingModel();
  return setting ? setting->maxPwdLength : 24;
}

int64_t OVPhoneLength() {
  const auto setting = OVApplicationRunInfo::sharedManager().settingModel();
  return setting ? setting->phoneLength : 3;
}

bool OVPwdLengthInBounds(std::string_view password) {
  const auto length = int64_t(ui::utf16Length(password));
  return length >= OVMinPwdLength() && length <= OVMaxPwdLength();
}

std::string OVPwdPlaceholder(const char* key) {
  return OVLocalizedString(key) + " (" + OVLocalizedString("Register_Pwd_Limit_Tips") + ") ";
}
