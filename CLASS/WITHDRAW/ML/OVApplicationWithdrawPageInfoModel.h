#pragma once
// What the withdrawal form needs of one channel ("/pay/withdraw/common/pageInfo"): the amount
// limits, the bonus money held back from withdrawal, the share of a withdrawal that the bonus
// loses, and the texts of the form's notices. Amounts and the factor are decimal text. Plain
// value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>
#include <string_view>

struct OVApplicationWithdrawPageInfoModel : OVApplicationBaseModel {
  std::string bottomLimit;
  std::string topLimit;  // 0 or less: no upper limit
  std::string withdrawAmountDesc;
  std::string riskAmount;  // held back (bonus money)
  std::string riskAmountDescTitle;
  std::string riskAmountDescContent;
  std::string bonusLossFactor;
  std::string bonusLossDesc;  // with "{amount}"
  std::string bonusLossReason;
  std::string bonusLossClosePositionDesc;  // with "{amount}"
  std::string cashBonusUseRuleTips;
  std::string extraPrompt;
  std::string fee;

  // The bonus a withdrawal of `amount` loses: amount x factor, unrounded, capped by the held-back
  // amount (an equal product gives the held-back amount's own text).
  std::string lossAmount(std::string_view amount) const;
  // The texts with every "{amount}" replaced by `lossAmount`.
  std::string handledBonusLossDesc(std::string_view amount) const;
  std::string handledBonusLossClosePositionDescWithAmount(std::string_view amount) const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawPageInfoModel, (OVApplicationBaseModel),
                      (bottomLimit, topLimit, withdrawAmountDesc, riskAmount, riskAmountDescTitle,
                       riskAmountDescContent, bonusLossFactor, bonusLossDesc, bonusLossReason,
                       bonusLossClosePositionDesc, cashBonusUseRuleTips, extraPrompt, fee))
