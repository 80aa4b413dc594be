#pragma once
// Stand-in for the common kit's base popup until it lands: a view that a subclass fills in
// setupViews, shown as a centred alert or a bottom sheet over a screen's view, and dismissed with
// its dismiss closure. Shown popups are listed in the order shown, so callers' popups can be
// found. Main thread.

#include "UIKit/View.h"
#include "UIKit/ViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class OVBasePopup : public ui::View {
 public:
  OVBasePopup();

  // Subclasses build their views here, after calling the base.
  virtual void setupViews() {}
  void setOnDismissBlock(std::function<void()> block) { onDismissBlock_ = std::move(block); }
  void setBackgoundTapDismissEnable(bool enable) { backgroundTapDismiss_ = enable; }
  bool backgoundTapDismissEnable() const { return backgroundTapDismiss_; }

  // 0 centred alert, 1 bottom sheet.
  void ov_showAlertPopupOn(const ui::ViewControllerPtr& screen);
  void ov_showSheetPopupOn(const ui::ViewControllerPtr& screen);
  void ov_dismissPopup();

  std::uint64_t presentationType() const { return presentationType_; }
  bool isShowing() const { return showing_; }

  // Stand-in only: every popup shown, in order.
  static std::vector<std::shared_ptr<OVBasePopup>>& shownStandIn();

 private:
  void show(const ui::ViewControllerPtr& screen, std::uint64_t type);

  std::function<void()> onDismissBlock_;
  bool backgroundTapDismiss_ = true;
  std::uint64_t presentationType_ = 0;
  bool showing_ = false;
  bool setUp_ = false;
};
