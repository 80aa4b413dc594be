#pragma once
// The strip at the top of the alert lists while the user has denied notifications: a running
// tip, an open button that leads to the application's page of the system settings, and a close
// button. Its host pins it to its top edge under a height constraint that starts at 0 and sizes
// it with `sizeTip`; close folds it until the next sizing. Main thread only, but the deciding
// answer of getShouldShowWarningTip comes on the platform's own queue.

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/MarqueeLabel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>

// The per-user switch of price-alert notifications ("MARKET_ALARM").
inline constexpr std::uint64_t kMarketAlarmSwitchType = 200;

class OVMarketsWarningTipView : public ui::View {
 public:
  static constexpr double kHeight = 30;
  static std::shared_ptr<OVMarketsWarningTipView> create();

  // Yes exactly when notifications are denied; called on the platform's queue, not the main
  // thread. A missing completion is not called.
  static void getShouldShowWarningTip(std::function<void(bool show)> completion);

  // The host's side: pins the tip to the top of `host` (left, right, top, height 0); the host
  // moves it below the bars over its view with setTopOffset.
  void pinToTopOf(const ui::ViewPtr& host);
  void setTopOffset(double top);
  // Asks, hops to the main thread and animates the tip open (30) or shut (0) with the host's
  // layout; `then` runs after the hop with the answer.
  void sizeTip(std::function<void(bool shown)> then = {});
  bool isShown() const;

  void p_openAction();
  // The application's page of the system settings, when the platform can open it.
  static void openApplicationSettings();
  void p_closeAction();

  double viewHeight = 0;
  std::shared_ptr<ui::MarqueeLabel> textL;
  std::shared_ptr<ui::Button> openB;
  std::shared_ptr<ui::Button> closeB;

 private:
  void p_setupViews();
  void p_setHeight(double height, const ui::ViewPtr& layoutRoot);

  std::shared_ptr<ui::ConstraintGroup> height_;
  std::shared_ptr<ui::ConstraintGroup> top_;
  double topOffset_ = 0;
};
