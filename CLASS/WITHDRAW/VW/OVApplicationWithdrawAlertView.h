#pragma once
// The withdrawal area's notice sheet: a centred title over a block of text set from the leading edge on a white
// panel whose top corners are rounded. It spans the screen's width and takes the height of its
// text once, when made; title and text never change afterwards. Shown as a bottom sheet through
// the popup list, which holds it while shown. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

class OVApplicationWithdrawAlertView : public OVBasePopup {
 public:
  // Sizes of the sheet around its text.
  static constexpr double kTextInset = 29.5;       // each side of title and text
  static constexpr double kMinTextHeight = 49.5;
  static constexpr double kAboveText = 63.5;       // 20 + the title's 25.5 + 18
  static constexpr double kBelowText = 62.5;
  static constexpr double kPanelOverhang = 20;     // the panel reaches past the bottom edge

  static std::shared_ptr<OVApplicationWithdrawAlertView> viewWithTitle(const std::string& title,
                                                                       const std::string& content);
  // Builds the sheet for the texts; viewWithTitle calls it once the popup is owned.
  void initWithTitle(const std::string& title, const std::string& content);
  double widthAdaptePercent() const override { return 1; }

  // The height of the text area for `content` at the portrait width (at least kMinTextHeight).
  static double textHeight(const std::string& content);

  std::shared_ptr<ui::View> panel;
  std::shared_ptr<ui::Label> titleLabel, contentLabel;
};
