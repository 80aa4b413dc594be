#pragma once
// The message centre's cashback tab: a pager of its own (bonus records, exchange records) under a
// 10-high band, itself a page of the bonus pager, to which it hands its list and scroll callback.
// The bonus pager owns it; it owns its pages. Main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <memory>

class OVAdvisoryBonusCashbackHistoryController;
class OVAdvisoryBonusCashbackWithdrawController;

class OVAdvisoryBonusCashbackPagerController : public OVApplicationCommonPagerViewController,
                                               public ui::PagerListView {
 public:
  void viewDidLoad() override;
  void handlePagerDatas() override;
  void setupHeader() override;

  // As a page of the outer pager ---
  ui::ViewPtr listView() override { return view(); }
  std::shared_ptr<ui::ScrollView> listScrollView() override;
  void listViewDidScrollCallback(std::function<void(ui::ScrollView&)> callback) override {
    scrollCallback = std::move(callback);
  }
  ui::ViewPtr nestContentScrollView() override;

  std::shared_ptr<OVAdvisoryBonusCashbackHistoryController> history();
  std::shared_ptr<OVAdvisoryBonusCashbackWithdrawController> withdraw();
  std::function<void(ui::ScrollView&)> scrollCallback;

 private:
  std::shared_ptr<OVAdvisoryBonusCashbackHistoryController> history_;
  std::shared_ptr<OVAdvisoryBonusCashbackWithdrawController> withdraw_;
};
