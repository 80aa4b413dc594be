#pragma once
// The name block under a podium place: the master's name over a light box with the profit
// caption and the period's profit rate, shorter screen side × 94 / 375 by 64 points. "--" until a
// master is given; a tap runs the block. Main thread only.

#include "FOLLOW/ML/OVMasterRankModel.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVMasterRankHeaderInfoView : public ui::View {
 public:
  static std::shared_ptr<OVMasterRankHeaderInfoView> init();

  // Shows a given master's name and rate; none keeps what is shown.
  void setModel(const std::shared_ptr<OVMasterRankInfoModel>& model);
  // Back to the look of a place nobody holds: "--" for name and rate, no master.
  void showNoEntry();
  void setBlock(std::function<void()> block) { this->block = std::move(block); }
  void tapAction();

  std::shared_ptr<OVMasterRankInfoModel> model;
  std::function<void()> block;
  std::shared_ptr<ui::Label> nickNameL;
  std::shared_ptr<ui::Label> rateL;

 private:
  void p_setupViews();
};
