#pragma once
// Making a folder: its name, the conversations chosen with the picker (shown as photo tiles with
// their count) and one request that creates it with both; then the change is announced and the
// screen closes. The navigation stack owns it; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <vector>

struct OVIMListModel;
class OVAdvisoryAddGroupTopView;

class OVAdvisoryAddGroupController : public OVApplicationBaseViewController,
                                     public ui::CollectionViewDataSource,
                                     public ui::CollectionViewDelegateFlowLayout {
 public:
  std::shared_ptr<ui::CollectionView> collection;
  std::shared_ptr<ui::Button> confirmButton;
  ui::ViewPtr bottomView;
  std::shared_ptr<OVAdvisoryAddGroupTopView> topView;
  std::shared_ptr<ui::Label> selectedLabel;
  std::vector<std::shared_ptr<OVIMListModel>> chatList;

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;
  void viewDidLayoutSubviews() override;

  // Opens the picker with the conversations chosen so far.
  void p_addSessions();
  void p_confirm();

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(chatList.size()); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(ui::CollectionView& view,
                                                                               const std::string& kind,
                                                                               const ui::IndexPath& indexPath) override;
  bool shouldSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override { return false; }

 private:
  void p_setupViews();
  void p_setupTopView();
  void p_setupBottomView();
  void p_setupCollectionView();
  void p_showChosen();
  double topInset_ = -1;
};
