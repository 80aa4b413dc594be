#pragma once
// One bank of the EPAY bank list ("/pay/withdraw/banks"): its id, name, country and location.
// Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationBankListModel : OVApplicationBaseModel {
  std::string bankId;
  std::string bankName;
  std::string countryCode;
  std::string locationId;
};

BOOST_DESCRIBE_STRUCT(OVApplicationBankListModel, (OVApplicationBaseModel), (bankId, bankName, countryCode, locationId))
