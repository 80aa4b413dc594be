#include "WITHDRAW/VC/OVApplicationOldTopupAuthSelectBankController.h"

#include "RUNINFO/OVApplicationConfigSetting.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationBankListModel.h"
#include "WITHDRAW/VC/OVWithdrawBankPickerControllerImpl.h"

template class OVWithdrawBankPickerController<OVApplicationBankListModel>;

OVApplicationOldTopupAuthSelectBankController::OVApplicationOldTopupAuthSelectBankController()
    : OVWithdrawBankPickerController("OVApplicationOldTopupAuthSelectBankController") {}

void OVApplicationOldTopupAuthSelectBankController::requestBankList(std::function<void(const OVResponse&)> completion) {
  OVApplicationWithdrawNetService::getDrawBankListWithClassModel(OVModelClass::of<OVApplicationBankListModel>(),
                                                                std::move(completion));
}

std::optional<std::string> OVApplicationOldTopupAuthSelectBankController::storedBankIds() const {
  return OVApplicationConfigSetting::old_localSelectCacheBank();
}

void OVApplicationOldTopupAuthSelectBankController::storeBankIds(const std::string& ids) {
  OVApplicationConfigSetting::old_updateLocalSelectBank(ids);
}

const std::string& OVApplicationOldTopupAuthSelectBankController::bankIdOf(const OVApplicationBankListModel& bank) const {
  return bank.bankId;
}

const std::string& OVApplicationOldTopupAuthSelectBankController::bankNameOf(
    const OVApplicationBankListModel& bank) const {
  return bank.bankName;
}
