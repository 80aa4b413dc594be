#pragma once
// Stand-in for the pending-order detail page until the trade history's own page lands: an empty
// screen that keeps the order it was opened with and the two callbacks its host sets. Main thread.

#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>

struct OVTradePendingModel;

class OVTradePendingDetailController : public ui::ViewController {
 public:
  static std::shared_ptr<OVTradePendingDetailController> initWithPendingModel(
      const std::shared_ptr<OVTradePendingModel>& pending);

  std::function<void()> onClosePendingBlock;  // after the order was cancelled on the page
  std::function<void()> onEditPendingBlock;   // after the order was edited in place

  std::shared_ptr<OVTradePendingModel> pendingModel;
};
