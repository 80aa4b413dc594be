#include "WITHDRAW/VC/OVApplicationWithdrawViewController.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"

OVApplicationWithdrawViewController::OVApplicationWithdrawViewController()
    : OVApplicationBaseTableViewController(ui::TableViewStyle::Plain) {}

void OVApplicationWithdrawViewController::setChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel) {
  channelModel_ = std::move(channel);
}

void OVApplicationWithdrawViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Capital_Withdrawal"));
}
