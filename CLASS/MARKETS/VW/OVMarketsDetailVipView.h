#pragma once
// The VIP spread banner of the symbol detail screen: the symbol's current spread next to the
// smaller VIP spread, a button to the VIP account page and a close button that puts the banner
// away for the current user for three days (remembered per user in the defaults store). The
// screen decides whether it shows. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

extern const char* const kQuotationDetailVipViewKey;

class OVMarketsDetailVipView : public ui::View {
 public:
  static constexpr double kHiddenSeconds = 259200;
  static std::shared_ptr<OVMarketsDetailVipView> init();

  // Both texts are decimal; an empty one counts as 0.
  void updateSpread(const std::string& spread, const std::string& vipDiff);
  void p_close();
  // The current user (or the signed-out user) closed the banner less than three days ago.
  static bool closedRecentlyByCurrentUser();

  std::shared_ptr<ui::ImageView> leftImageView;
  std::shared_ptr<ui::Label> spreadLabel;
  std::shared_ptr<ui::Button> vipButton;
  std::shared_ptr<ui::Button> closeButton;

 private:
  void p_setupViews();
};
