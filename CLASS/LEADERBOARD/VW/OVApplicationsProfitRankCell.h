#pragma once
// One user of the daily profit ranking: the place (a medal on a tinted gradient for places 1 to
// 3, a two-digit number from place 4), the avatar, the name, the day's profit and the reward as
// money. A reused row drops its gradient before it shows the next entry. 60 high. Main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "LEADERBOARD/ML/OVApplicationsProfitRankModel.h"
#include "UIKit/Drawing/Layer.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <vector>

class OVApplicationsProfitRankCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationsProfitRankCell)
  static double rowHeight() { return 60; }

  void qrn_onInitViews() override;
  // Nothing changes without an entry.
  void setModel(const std::shared_ptr<OVApplicationsProfitRankListModel>& model);
  const std::vector<ui::ImagePtr>& rankImages();
  const std::vector<ui::Color>& rankColors();

  std::shared_ptr<OVApplicationsProfitRankListModel> model;
  std::shared_ptr<ui::ImageView> rankImageView;
  std::shared_ptr<ui::Label> rankLabel;
  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::Label> nickNameLabel;
  std::shared_ptr<ui::Label> profitLabel;
  std::shared_ptr<ui::Label> bonusLabel;
  std::shared_ptr<ui::GradientLayer> gradientLayer;

 private:
  std::vector<ui::ImagePtr> rankImages_;
  std::vector<ui::Color> rankColors_;
};
