#pragma once
// Stand-in for the rankings feature's daily profit-ranking row until it lands: the place, the
// avatar and name, the day's profit and the reward. 60 high. Main thread only.

#include "BASE/OVApplicationBaseTableViewCell.h"
#include "LEADERBOARD/ML/OVApplicationsProfitRankModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVApplicationsProfitRankCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationsProfitRankCell)
  static double rowHeight() { return 60; }

  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVApplicationsProfitRankListModel>& model);

  std::shared_ptr<ui::Label> rankLabel, nameLabel, profitLabel, rewardLabel;
  std::shared_ptr<ui::ImageView> avatar;
};
