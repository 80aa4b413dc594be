#pragma once
// The first row of the group settings: the group's photo and name (with the owner's edit icon),
// the member count line and a grid of member tiles; the owner's grid ends with an add and a
// remove tile. A member tile opens that member's details; every other tap goes back to the
// settings screen through a block. No requests of its own. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ui {
class CollectionView;
}
struct OVIMTeamSetInfoModel;
struct OVIMTeamMemberInfoModel;

class OVIMTeamSettingInfoCell : public OVApplicationBaseContainerTableViewCell,
                                public ui::CollectionViewDataSource,
                                public ui::CollectionViewDelegateFlowLayout {
 public:
  using Members = std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>>;
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVIMTeamSettingInfoCell)

  // The row's height for `count` members, the same for every viewer.
  static double heightForMembersCount(std::int64_t count);
  double classRowHeight() const override { return heightForMembersCount(0); }

  void qrn_onInitViews() override;
  void setInfo(std::shared_ptr<OVIMTeamSetInfoModel> info, Members members);
  void setGroupId(std::int64_t id) { groupId = id; }
  void handleMembers();

  // Grid ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;

  std::shared_ptr<OVIMTeamSetInfoModel> info;
  Members members;
  Members showMembers;
  std::int64_t groupId = 0;
  std::function<void()> membersBlock, addBlock, deleteBlock, editNameBlock, avatarTapBlock;

  std::shared_ptr<ui::ImageView> groupImageView;
  std::shared_ptr<ui::Label> groupNameLabel;
  std::shared_ptr<ui::Button> editNameButton;
  ui::ViewPtr seperator;
  std::shared_ptr<ui::Label> groupMembersTextLabel;
  std::shared_ptr<ui::ImageView> arrowImageView;
  std::shared_ptr<ui::Label> groupMembersLabel;
  std::shared_ptr<ui::CollectionView> collection;

 private:
  bool p_isOwner() const;
};
