#pragma once
// The owner's admins screen: the admins as a grid of tiles, then a tile that adds admins (while
// places are free and plain members exist) and one that takes admins back to members; both open
// the admin picker. A tap on an admin opens the member's details. Loads the members again on every
// change announced by the group screens. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OVIMTeamMemberInfoModel;
struct OVIMTeamSetInfoModel;

class OVIMTeamAdminViewController : public OVApplicationBaseViewController,
                                    public ui::CollectionViewDataSource,
                                    public ui::CollectionViewDelegateFlowLayout {
 public:
  using Members = std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>>;

  // Set by the opener ---
  std::shared_ptr<OVIMTeamSetInfoModel> infoModel;  // `adminLimitCount` is read
  int64_t groupId = 0;
  // Splits the records, sets the counts over the grid and reloads it.
  void setMembers(Members list);

  Members members;
  Members admins;         // roleId 2
  Members normalMembers;  // roleId 3
  std::shared_ptr<ui::CollectionView> collection;
  std::shared_ptr<ui::Label> selectedLabel;
  // Under the grid while the group has no admins: how one is made.
  std::shared_ptr<ui::Label> emptyLabel;

  // The tiles: n admins, then the add tile while allowed, then the remove tile while n > 0.
  bool addTileAllowed() const;
  int64_t tileCount() const;
  // 0 admin, 1 add, 2 remove.
  int64_t tileStyle(int64_t index) const;

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;
  void p_requestMembers();
  void p_openPicker(bool add);

  // Grid ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return tileCount(); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;

 private:
  void p_setupViews();
  ui::ViewPtr card_;  // the counts over the grid
  double cardTop_ = -1;
};
