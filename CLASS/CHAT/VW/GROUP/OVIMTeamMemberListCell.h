#pragma once
// A row of the member list: round photo, name (or nickname), the owner's or an admin's mark, and
// the owner label on the owner's row. Draws what its record says; the table owns it; main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

struct OVIMTeamMemberInfoModel;

class OVIMTeamMemberListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVIMTeamMemberListCell)
  static double rowHeight() { return 68; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  // None changes nothing.
  void setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m);

  std::shared_ptr<OVIMTeamMemberInfoModel> model;
  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::Label> nicknameLabel;
  std::shared_ptr<ui::ImageView> tagImageView;
  std::shared_ptr<ui::Label> ownerLabel;
};
