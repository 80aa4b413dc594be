#include "WITHDRAW/VC/OVApplicationWithdrawZotaBankCardViewController.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaInfoModel.h"

OVApplicationWithdrawZotaBankCardViewController::OVApplicationWithdrawZotaBankCardViewController()
    : OVApplicationBaseTableViewController(ui::TableViewStyle::Grouped) {}

void OVApplicationWithdrawZotaBankCardViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Withdrawal_Add_Bank_Card"));
}
