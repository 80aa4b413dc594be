#pragma once
// One bank of the ZOTA channel's bank list ("/pay/bank/list"), as the bank picker hands it back.
// Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationWithdrawZotaBankModel : OVApplicationBaseModel {
  std::string id;  // sent as "bankId"
  std::string name;
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawZotaBankModel, (OVApplicationBaseModel), (id, name))
