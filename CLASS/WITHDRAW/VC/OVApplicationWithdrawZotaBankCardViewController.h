#pragma once
// The bank account form of the ZOTA channel: holder, bank, account number and the fields of the
// current region, saved with a text-message code; the saved account then shows in the payee
// summary. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <string>

struct OVApplicationWithdrawChannelModel;
struct OVApplicationWithdrawZotaInfoModel;

class OVApplicationWithdrawZotaBankCardViewController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationWithdrawZotaBankCardViewController();

  void setInfoModel(std::shared_ptr<OVApplicationWithdrawZotaInfoModel> model) { infoModel = std::move(model); }
  void setAmount(std::string text) { amount = std::move(text); }
  void setChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel) { channelModel = std::move(channel); }

  std::shared_ptr<OVApplicationWithdrawZotaInfoModel> infoModel;
  std::string amount;
  std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel;

  void viewDidLoad() override;
};
