#pragma once
// The copy order detail: one published order in full with a Follow button that starts the copy.
// Opened from a feed row with the row's own order (shown at once, live values shared with the
// row), or by route with "followOrderId" (fetched first). While the screen holds no order the
// Follow button stays hidden. Under the figures the order says whether it is open or closed and
// what that means for copying it. Owned by its navigation stack; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UTIL/ROUTER/OVRouterClasses.h"

#include <memory>
#include <optional>
#include <string>

struct OVMasterFollowListModel;
class OVMasterOrderDetailHeader;
namespace ui {
class Button;
class Label;
}

class OVMasterOrderDetailController : public OVApplicationBaseTableViewController {
 public:
  // The route entry: "followOrderId" (an empty one too) makes the screen fetch that order.
  static std::shared_ptr<OVMasterOrderDetailController> instanceWithParms(const OVRouterQuery& parms);

  void viewDidLoad() override;
  void setModel(const std::shared_ptr<OVMasterFollowListModel>& model) { this->model = model; }
  void setFollowOrderId(std::optional<std::string> id) { followOrderId = std::move(id); }

  std::shared_ptr<OVMasterFollowListModel> model;
  std::optional<std::string> followOrderId;
  std::shared_ptr<OVMasterOrderDetailHeader> header;
  std::shared_ptr<ui::Button> followB;
  // "Open" or "Closed", and the line under it.
  std::shared_ptr<ui::Label> statusL, statusTipL;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 0; }

 private:
  void p_request();
  void p_setupViews();
  void p_setupStatus();
  bool viewsBuilt_ = false;
};
