#pragma once
// One tile of the group header's member grid: a member's photo, role badge and nickname, or the
// owner's add or remove tile. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>

struct OVIMTeamMemberInfoModel;

enum OVIMTeamMemberCellStyle : std::int64_t {
  OVIMTeamMemberCellStyleMember = 0,
  OVIMTeamMemberCellStyleAdd = 1,
  OVIMTeamMemberCellStyleDelete = 2,
};

class OVIMTeamMemberCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVIMTeamMemberCell"; }
  static ui::Size itemSize() { return {38, 54}; }
  // The least gap between tiles that puts five in a row on the portrait width.
  static double interitemSpacing();
  void qrn_onInitViews() override;
  // None: only stored.
  void setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m);
  // Called after setModel: add and remove tiles hide the badge, a member tile shows it again.
  void setStyle(std::int64_t s);

  std::shared_ptr<OVIMTeamMemberInfoModel> model;
  std::int64_t style = OVIMTeamMemberCellStyleMember;
  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::ImageView> tagImageView;
  std::shared_ptr<ui::Label> nicknameLabel;
};
