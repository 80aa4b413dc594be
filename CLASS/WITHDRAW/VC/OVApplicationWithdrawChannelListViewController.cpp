#include "WITHDRAW/VC/OVApplicationWithdrawChannelListViewController.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"

void OVApplicationWithdrawChannelListViewController::setDataSourceArray(
    std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> channels) {
  channels_ = std::move(channels);
}

void OVApplicationWithdrawChannelListViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Capital_Withdrawal"));
}
