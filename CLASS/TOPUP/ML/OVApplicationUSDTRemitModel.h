#pragma once
// A crypto transfer order: the base order plus where to send, and the sender and transaction the
// user gave with the proof. Plain value; main thread.

#include "TOPUP/ML/OVApplicationBaseTransferModel.h"

#include <string>

struct OVApplicationUSDTRemitModel : OVApplicationBaseTransferModel {
  // The status numbers the crypto screens decide by (`u_remitStatus`).
  static constexpr int64_t kStatusOrder = 1, kStatusWait = 2, kStatusTimeout = 5, kStatusCancel = 7;

  std::string receiveAddress;
  std::string txId;
  std::string fromId;
  std::string payChannel;
};

BOOST_DESCRIBE_STRUCT(OVApplicationUSDTRemitModel, (OVApplicationBaseTransferModel),
                      (receiveAddress, txId, fromId, payChannel))
