#include "ACCOUNT/ML/OVTradeOpenAccountInfoModel.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::string OVTradeOpenAccountInfoModel::u_localized_documentType() const {
  if (documentType == "ID_CARD") return OVLocalizedString("Open_Real_Cert_Alert_IDCard");
  if (documentType == "PASSPORT") return OVLocalizedString("Open_Real_Cert_Alert_Passport");
  return documentType;
}
