#pragma once
// The group settings row that shows the group's introduction on one line under its title, with
// a disclosure arrow; an empty introduction reads as "no data". Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVIMTeamSettingIntroductionCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVIMTeamSettingIntroductionCell)
  static double rowHeight() { return 74; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void setIntroduce(std::string text);

  std::string introduce;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> contentLabel;
  std::shared_ptr<ui::ImageView> arrowImageView;
};
