#pragma once
// The user's own copy-trading orders on two pages: the orders copied from masters (cards whose
// master strip opens the master) and the orders published as a master (open or closed rows).
// The copied page loads when the screen first shows, the published one when first turned to; only
// pull-down reloads. On the second page a right swipe turns back instead of leaving. Pushed by
// the way-to-master shortcuts; it owns its two lists. Main thread only.

#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "BASE/OVOneSectionRowList.h"
#include "FOLLOW/VC/OVMasterPagedListController.h"
#include "FOLLOW/VC/OVMasterPagerController.h"

#include <memory>

struct OVMasterFollowListModel;

class OVMasterMyFollowedController : public OVMasterPagerController {
 public:
  void viewDidLoad() override;
};

// One page: "mineOrderType" FOLLOW (copied) or PUBLISH (`isPublish`). A row tap does nothing;
// only the rows' own controls act.
class OVMasterMyFollowedListController : public OVOneSectionRowList<OVMasterPagedListController>,
                                         public OVApplicationSGPageControllerProtocol {
 public:
  void viewDidLoad() override;
  void setIsPublish(bool publish) { isPublish = publish; }
  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }
  bool isPublish = false;

  void p_request() override;
  // The published page scrolls exactly while it is the page in view.
  void sg_onPageControllerIsVisableChanged(bool visable) override;

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {}
  std::shared_ptr<OVMasterFollowListModel> orderAt(int64_t row) const;

 private:
  void p_follow(const std::shared_ptr<OVMasterFollowListModel>& order);
  std::weak_ptr<ui::ViewController> weakSuperVC_;
};
