#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::string OVApplicationWithdrawInfoModel::u_localizedGenterString() const {
  if (gender == "MALE") return OVLocalizedString("WithDraw_Auth_Other_Gender_Meal");
  if (gender == "FEMALE") return OVLocalizedString("WithDraw_Auth_Other_Gender_Femal");
  return "";
}
