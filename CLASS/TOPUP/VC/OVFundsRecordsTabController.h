#pragma once
// The base of the funds records pager's tab lists: it keeps the pager weakly, scrolls only while
// it is the tab on screen, and stops the pager's sideways paging while its own list is dragged
// (until the finger lifts). The pager owns its tabs; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVApplicationSGPageControllerProtocol.h"

#include <memory>

class OVApplicationTopupHistoryViewController;

class OVFundsRecordsTabController : public OVApplicationBaseTableViewController,
                                    public OVApplicationSGPageControllerProtocol {
 public:
  void setWeakSuperVC(const std::shared_ptr<OVApplicationTopupHistoryViewController>& pager) { weakSuperVC = pager; }
  std::weak_ptr<OVApplicationTopupHistoryViewController> weakSuperVC;

  void sg_onPageControllerIsVisableChanged(bool visable) override;
  void scrollViewWillBeginDragging(ui::ScrollView&) override;
  void scrollViewWillEndDragging(ui::ScrollView&, ui::Point velocity, ui::Point& targetContentOffset) override;

 private:
  void p_setPagerScrollEnabled(bool enabled);
};
