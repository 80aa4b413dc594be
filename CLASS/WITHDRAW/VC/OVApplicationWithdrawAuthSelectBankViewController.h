#pragma once
// The bank picker of the bank-card payee form: the banks the ZOTA channel pays out to, with the
// shared picker's recent section and search. The recent ids are one device-wide entry
// ("kBankCommonSelectIdCache"). Made with plain construction and pushed; main thread only.

#include "WITHDRAW/VC/OVWithdrawBankPickerController.h"

struct OVApplicationWithdrawZotaBankModel;

class OVApplicationWithdrawAuthSelectBankViewController
    : public OVWithdrawBankPickerController<OVApplicationWithdrawZotaBankModel> {
 public:
  OVApplicationWithdrawAuthSelectBankViewController();

 protected:
  void requestBankList(std::function<void(const OVResponse&)> completion) override;
  std::optional<std::string> storedBankIds() const override;
  void storeBankIds(const std::string& ids) override;
  const std::string& bankIdOf(const OVApplicationWithdrawZotaBankModel& bank) const override;
  const std::string& bankNameOf(const OVApplicationWithdrawZotaBankModel& bank) const override;
};
