#pragma once
// The once-only popup that congratulates the signed-in user on becoming master of a week or a
// month: the logo over a panel, the title, the period, rank and lots limit, and a checkbox (ticked
// at first) for automatic follow. Confirming turns the user's automatic-follow switch on or off
// when the checkbox differs from the current setting, then refreshes the user information; it
// closes at once without waiting. A background tap closes it without a change. Every closing
// runs the dismiss closure once. 280 points wide. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVMasterBecomeAlert : public OVBasePopup {
 public:
  static constexpr double kWidth = 280;

  // Type 0: the week; any other: the month (read while the views are built; showing sets the
  // base's presentation kind to the centred alert afterwards).
  static std::shared_ptr<OVMasterBecomeAlert> viewWithType(std::uint64_t type, const std::string& time,
                                                           const std::string& rank, const std::string& limitLots,
                                                           std::function<void()> dismissBlock);
  double widthAdaptePercent() const override { return kWidth / shorterScreenSide(); }

  std::string time;
  std::string rank;
  std::string limitLots;

  std::shared_ptr<ui::View> topView;
  std::shared_ptr<ui::ImageView> logoImageView;
  std::shared_ptr<ui::Label> titleLabel, tipLabel, publishTipLabel;
  std::shared_ptr<ui::Button> checkButton, confirmButton;

  // The title and the tip for the kind.
  static std::string titleText(std::uint64_t type);
  static std::string tipText(std::uint64_t type, const std::string& rank, const std::string& time,
                             const std::string& limitLots);
  void p_confirmAction();

 private:
  void p_setupViews();
};
