#pragma once
// The Me tab while nobody is logged in: a table whose only content is its header (picture,
// title, five selling points, log-in and register buttons, settings in the corner), and a small
// floating tab with feedback and customer service at the right edge that does not scroll. It
// keeps no state and sends nothing: every tap opens a route. Made by the root tab bar; shown
// without the navigation bar. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>

namespace ui {
class ConstraintGroup;
}
class OVApplicationMineUnloginView;
class OVApplicationMineUnloginFeedbackAndServiceView;

class OVApplicationMineUnloginController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationMineUnloginController() = default;

  bool zud_navigationBarHidden() const override { return true; }
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  const std::shared_ptr<OVApplicationMineUnloginView>& headerView() const { return headerView_; }
  const std::shared_ptr<OVApplicationMineUnloginFeedbackAndServiceView>& fsView() const { return fsView_; }

 private:
  std::shared_ptr<OVApplicationMineUnloginView> headerView_;
  std::shared_ptr<OVApplicationMineUnloginFeedbackAndServiceView> fsView_;
  std::shared_ptr<ui::ConstraintGroup> fsBottom_;
};
