#pragma once
// Stand-in for the rankings feature's podium name block until it lands: the master's name over
// the period's profit rate, centred, W × 94 / 375 by 64 points. A tap runs the block. Main thread.

#include "FOLLOW/ML/OVMasterRankModel.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVMasterRankHeaderInfoView : public ui::View {
 public:
  static std::shared_ptr<OVMasterRankHeaderInfoView> create();

  // Shows a given entry's name and rate; none changes nothing.
  void setModel(const std::shared_ptr<OVMasterRankInfoModel>& model);
  void setBlock(std::function<void()> block) { block_ = std::move(block); }

  std::shared_ptr<ui::Label> nameLabel, rateLabel;

 private:
  std::function<void()> block_;
};
