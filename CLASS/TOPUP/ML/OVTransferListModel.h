#pragma once
// Stand-in until the bank remittance screens land: a remittance order, of which the deposit form
// reads only the new order's id. Plain value; main thread.

#include "TOPUP/ML/OVApplicationBaseTransferModel.h"

struct OVTransferListModel : OVApplicationBaseTransferModel {};

BOOST_DESCRIBE_STRUCT(OVTransferListModel, (OVApplicationBaseTransferModel), ())
