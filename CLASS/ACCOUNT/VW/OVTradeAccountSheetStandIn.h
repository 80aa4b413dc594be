#pragma once
// Stand-in base for the account sheets until the account-opening screens and the popup family
// land: showing a sheet records it with the screen it was shown over, and dismissing it runs its
// dismiss action once. Main thread.

#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <utility>
#include <memory>
#include <vector>

template <class Sheet>
class OVTradeAccountSheetStandIn : public std::enable_shared_from_this<Sheet> {
 public:
  std::function<void()> onDismissBlock;

  // Presents the sheet from the bottom over `screen` (none: the screen now on top).
  void ov_showSheetPopupOn(const ui::ViewControllerPtr& screen) {
    shownOn_ = screen;
    shownStandIn().push_back(this->shared_from_this());
  }
  void ov_dismissPopup() {
    if (auto block = std::exchange(onDismissBlock, nullptr)) block();
  }
  const ui::ViewControllerPtr& shownOn() const { return shownOn_; }

  // Stand-in only: every sheet of this kind shown, in order.
  static std::vector<std::shared_ptr<Sheet>>& shownStandIn() {
    static std::vector<std::shared_ptr<Sheet>> shown;
    return shown;
  }

 private:
  ui::ViewControllerPtr shownOn_;
};
