#pragma once
// A grid tile: a round photo over a caption, for a chosen conversation or a group member, or the
// add and remove tiles of a member grid. The collection owns it; main thread.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>

struct OVIMListModel;
struct OVIMTeamMemberInfoModel;

class OVAdvisoryAddGroupCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVAdvisoryAddGroupCell"; }
  static ui::Size itemSize() { return {38, 54}; }
  // The least gap between tiles that puts five in a row across the shorter screen side.
  static double interitemSpacing();

  std::shared_ptr<ui::ImageView> iconImageView;
  std::shared_ptr<ui::Label> textLabel;
  int64_t style = 0;  // 0 content, 1 add, 2 remove
  std::shared_ptr<OVIMListModel> model;
  std::shared_ptr<OVIMTeamMemberInfoModel> member;

  void setModel(std::shared_ptr<OVIMListModel> m);
  // Caption `name`, or `nickname` when the member has no name at all.
  void setMember(std::shared_ptr<OVIMTeamMemberInfoModel> m);
  // 1 and 2 dress the tile; any other value is only kept.
  void setStyle(int64_t s);
  // The caption reaches `each` points past the photo on both sides, into the gaps of a grid that
  // has that room at its edges; 0 keeps it to the photo's width.
  void widenCaption(double each);

  void qrn_onInitViews() override;

 private:
  std::shared_ptr<ui::ConstraintGroup> captionWidth_;
};
