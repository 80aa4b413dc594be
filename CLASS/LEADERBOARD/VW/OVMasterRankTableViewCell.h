#pragma once
// One row of the master ranking below the podium: the place, the avatar, the name over the days
// as master, and the period's profit rate at the right. 47 high. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "FOLLOW/ML/OVMasterRankModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVEdgeLabel;

class OVMasterRankTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMasterRankTableViewCell)
  static double rowHeight() { return 47; }

  void qrn_onInitViews() override;
  // Stores and shows a master; none changes nothing.
  void setModel(const std::shared_ptr<OVMasterRankInfoModel>& model);

  std::shared_ptr<OVMasterRankInfoModel> model;
  std::shared_ptr<OVEdgeLabel> rankL;
  std::shared_ptr<ui::ImageView> avatar;
  std::shared_ptr<ui::Label> nickNameL, daysL, rateL;
};
