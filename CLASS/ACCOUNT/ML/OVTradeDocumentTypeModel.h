#pragma once
// One identity-document type the server offers for the identity, withdrawal and deletion forms,
// which show `name` and send `type`. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVTradeDocumentTypeModel : OVApplicationBaseModel {
  std::string name;
  std::string type;
};

BOOST_DESCRIBE_STRUCT(OVTradeDocumentTypeModel, (OVApplicationBaseModel), (name, type))
