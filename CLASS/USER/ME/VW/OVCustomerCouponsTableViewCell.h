#pragma once
// The Me tab's menu grid: the server's "MINE" menus, four entries a row, each opening its link.
// Rebuilt from scratch on every menus reload; the quiz entry's dot follows the unfinished-quiz
// counter, the community entry's dot is set by the Me tab. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include "Foundation/NotificationCenter.h"

#include <memory>

class OVCustomerGirdView;
namespace ui {
class BadgeView;
}

class OVCustomerCouponsTableViewCell : public OVApplicationBaseTableViewCell, public OVCustomerManagerDelegate {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVCustomerCouponsTableViewCell)
  static constexpr int64_t kEntryTagBase = 10000;

  void qrn_onInitViews() override;
  void userManagerOnUnReadMessageCountChanged() override;

  // Layout ---
  void layout();
  void p_update();
  void p_onButtonAction(int64_t tag);

  ui::ViewPtr container;
  // The "QUESTION" and "GROUP" entries and their dots; none when the menus hold no such entry.
  std::shared_ptr<OVCustomerGirdView> testButton, groupButton;
  std::shared_ptr<ui::BadgeView> testDot, groupDot;
  std::vector<std::shared_ptr<OVCustomerGirdView>> entries;

 private:
  foundation::NotificationCenter::Token menusObserver_;
};
