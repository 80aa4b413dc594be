#include "WITHDRAW/VC/OVApplicationWithdrawAuthSelectBankViewController.h"

#include "RUNINFO/OVApplicationConfigSetting.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaBankModel.h"
#include "WITHDRAW/VC/OVWithdrawBankPickerControllerImpl.h"

template class OVWithdrawBankPickerController<OVApplicationWithdrawZotaBankModel>;

OVApplicationWithdrawAuthSelectBankViewController::OVApplicationWithdrawAuthSelectBankViewController()
    : OVWithdrawBankPickerController("OVApplicationWithdrawAuthSelectBankViewController") {}

void OVApplicationWithdrawAuthSelectBankViewController::requestBankList(std::function<void(const OVResponse&)> completion) {
  OVApplicationWithdrawNetService::getZotaBankListWithModelClass(OVModelClass::of<OVApplicationWithdrawZotaBankModel>(),
                                                                 std::string("ZOTA"), std::string("WITHDRAW"),
                                                                 std::move(completion));
}

std::optional<std::string> OVApplicationWithdrawAuthSelectBankViewController::storedBankIds() const {
  return OVApplicationConfigSetting::localSelectCacheBank();
}

void OVApplicationWithdrawAuthSelectBankViewController::storeBankIds(const std::string& ids) {
  OVApplicationConfigSetting::updateLocalSelectBank(ids);
}

const std::string& OVApplicationWithdrawAuthSelectBankViewController::bankIdOf(
    const OVApplicationWithdrawZotaBankModel& bank) const {
  return bank.id;
}

const std::string& OVApplicationWithdrawAuthSelectBankViewController::bankNameOf(
    const OVApplicationWithdrawZotaBankModel& bank) const {
  return bank.name;
}
