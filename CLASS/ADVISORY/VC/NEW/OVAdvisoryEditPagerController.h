#pragma once
// Multi-select over the message centre's folders: presented over the full screen on the tab that
// was showing, it lists that folder's conversations with tick marks and deletes them, takes them
// out of the folder or adds them to other folders. It stays on its first tab (no taps on the tabs,
// no swiping). The presenting navigation controller owns it; it owns its lists. Main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OVIMCategoryInfoModel;
class OVAdvisoryChildController;
class OVAdvisoryEditOperationView;

class OVAdvisoryEditPagerController : public OVApplicationCommonPagerViewController {
 public:
  // Set by the opener ---
  std::vector<std::shared_ptr<OVIMCategoryInfoModel>> groups;  // all-chats folder first
  int64_t defaultSelectIndex = 0;

  std::shared_ptr<OVAdvisoryEditOperationView> operationView;

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void handlePagerDatas() override;
  uint64_t zud_navigationBarStyle() const override { return 2; }

  // The list of the tab shown.
  std::shared_ptr<OVAdvisoryChildController> currentList() const;

 private:
  void p_setupNavigation();
  void p_setupCategoryView();
  void p_setupBottomView();
  void p_countSelection();
  void p_delete();
  void p_remove();
  void p_addTo();
  int64_t p_tickedCount() const;
  std::shared_ptr<ui::Button> selectAllButton_;
};
