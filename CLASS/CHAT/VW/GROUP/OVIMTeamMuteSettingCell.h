#pragma once
// A muted member in the mute settings: photo, name (or nickname) and the unmute button. Draws what
// its record says; the table owns it; main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>

struct OVIMTeamMemberInfoModel;

class OVIMTeamMuteSettingCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVIMTeamMuteSettingCell)
  static double rowHeight() { return 68; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m);

  std::shared_ptr<OVIMTeamMemberInfoModel> model;
  std::function<void()> unmuteBlock;
  std::shared_ptr<ui::ImageView> iconImageView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Button> unmuteButton;
};
