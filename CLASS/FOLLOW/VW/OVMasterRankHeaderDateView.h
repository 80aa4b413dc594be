#pragma once
// The period bar of a master ranking with fewer than three masters: the period line only, W by 38
// with a hairline along its bottom. Built by create(); main thread only.

#include "FOLLOW/ML/OVMasterRankModel.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVMasterRankHeaderDateView : public ui::View {
 public:
  static constexpr double kHeight = 38;
  static std::shared_ptr<OVMasterRankHeaderDateView> create();
  // Stores the ranking and, with one, shows its period.
  void setModel(const std::shared_ptr<const OVMasterRankModel>& model);

  std::shared_ptr<const OVMasterRankModel> model;
  std::shared_ptr<ui::Label> timeL, descL;
};
