#pragma once
// The fee rule of one withdrawal channel ("/pay/withdraw/common/withdrawFeeInfo"): a percentage
// plus a fixed part, never below a minimum, or nothing at all for a free channel. The withdrawal
// form asks it for the fee of every amount its amount cell reports. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <optional>
#include <string>
#include <string_view>

struct OVApplicationWithdrawFeeInfoModel : OVApplicationBaseModel {
  std::string fee;      // fixed part
  std::string feeRate;  // percent: "1.5" is 1.5 %
  bool freeOfCharge = false;
  std::string minFee;

  // The rate to show: "0" on a free channel.
  std::string u_feeRate() const;
  // The fixed part to show: "0" on a free channel.
  std::string u_fixedFee() const;
  // The exact fee of `amount`, unrounded: "--" for an empty or zero amount (and for one that is
  // no number), "0" on a free channel, else rate % of the amount plus the fixed part, or the
  // minimum's own text when that is not exceeded.
  std::string calculateFee(std::optional<std::string_view> amount) const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawFeeInfoModel, (OVApplicationBaseModel), (fee, feeRate, freeOfCharge, minFee))
