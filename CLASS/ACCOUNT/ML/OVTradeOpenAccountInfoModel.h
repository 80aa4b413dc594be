#pragma once
// What the back end knows of the user's live-account application: the identity document, the
// bound e-mail and mobile number and whether it awaits review. Held by the trading-account
// manager; plain value, main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVTradeOpenAccountInfoModel : OVApplicationBaseModel {
  std::string documentNo;
  std::string documentType;  // "ID_CARD", "PASSPORT", ...
  std::string email;         // empty when none is bound
  std::string mobile;
  std::string name;
  bool underReview = false;

  // The localised name of the document type; the raw code for a type without one.
  std::string u_localized_documentType() const;
};

BOOST_DESCRIBE_STRUCT(OVTradeOpenAccountInfoModel, (OVApplicationBaseModel),
                      (documentNo, documentType, email, mobile, name, underReview))
