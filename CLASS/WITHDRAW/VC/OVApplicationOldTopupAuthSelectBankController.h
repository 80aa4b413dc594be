#pragma once
// The bank picker of the EPAY payee form: the banks the server offers for withdrawals, with the
// shared picker's recent section and search. The recent ids are kept per signed-in user
// ("kOldBankCommonSelectIdCache_<user id>"), newest first. Made with plain construction and pushed;
// main thread only.

#include "WITHDRAW/VC/OVWithdrawBankPickerController.h"

struct OVApplicationBankListModel;

class OVApplicationOldTopupAuthSelectBankController : public OVWithdrawBankPickerController<OVApplicationBankListModel> {
 public:
  OVApplicationOldTopupAuthSelectBankController();

 protected:
  void requestBankList(std::function<void(const OVResponse&)> completion) override;
  std::optional<std::string> storedBankIds() const override;
  void storeBankIds(const std::string& ids) override;
  const std::string& bankIdOf(const OVApplicationBankListModel& bank) const override;
  const std::string& bankNameOf(const OVApplicationBankListModel& bank) const override;
};
