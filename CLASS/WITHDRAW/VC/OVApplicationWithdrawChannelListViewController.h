#pragma once
// The choice among two or more withdrawal channels: one row per channel, Next for the tapped one,
// which opens the withdrawal form with the others to switch among. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <vector>

struct OVApplicationWithdrawChannelModel;

class OVApplicationWithdrawChannelListViewController : public OVApplicationBaseTableViewController {
 public:
  void setDataSourceArray(std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> channels);
  const std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>>& channels() const { return channels_; }

  void viewDidLoad() override;

 private:
  std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> channels_;
};
