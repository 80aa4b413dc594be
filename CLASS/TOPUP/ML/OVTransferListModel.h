#pragma once
// Stand-in until the manual deposits land: a bank remittance order, of which the deposit form
// reads only the new order's id. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>

struct OVTransferListModel : OVApplicationBaseModel {
  int64_t idField = 0;  // "idField", else "id"

  static foundation::ModelKeyTable mappingTable() { return {{"idField", {"idField", "id"}}}; }
};

BOOST_DESCRIBE_STRUCT(OVTransferListModel, (OVApplicationBaseModel), (idField))
