#pragma once
// The withdrawal form of one channel: the amount with its limits, fee and held-back bonus, the
// chosen channel, and Next, which checks the payee account the channel kind needs and opens its
// payee page. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <vector>

struct OVApplicationWithdrawChannelModel;

class OVApplicationWithdrawViewController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationWithdrawViewController();

  void setChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel);
  const std::shared_ptr<OVApplicationWithdrawChannelModel>& channelModel() const { return channelModel_; }
  std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> channels;
  bool canExchange = false;

  void viewDidLoad() override;

 private:
  std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel_;
};
