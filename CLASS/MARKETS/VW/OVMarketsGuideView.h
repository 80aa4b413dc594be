#pragma once
// The quote list's first-run guide: a dimmed cover over the whole tab screen that repeats the
// display-settings button at the top right and shows a popup about the four row styles, with an
// examine button (opens the display settings) and a close button. Either, or a tap on the dim
// outside the popup, dismisses it for good; the flag is written only then. Its superview owns it; main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

inline constexpr const char* kQuotationListFirstAppearKey = "kQuotationListFirstAppearKey";

class OVMarketsGuideItemView : public ui::View {
 public:
  static std::shared_ptr<OVMarketsGuideItemView> viewWithImage(const ui::ImagePtr& image, bool showNew);
  void initWithImage(const ui::ImagePtr& image, bool showNew);

  std::shared_ptr<ui::ImageView> imageView;
  // The "new" badge, set as text so that it speaks the app language.
  std::shared_ptr<ui::Label> newimageView;
};

class OVMarketsGuideView : public ui::View {
 public:
  static constexpr double kFadeDuration = 0.25;
  static std::shared_ptr<OVMarketsGuideView> init();
  void p_setupViews();
  // Fades out, stores the flag, goes, and then opens the display settings when asked.
  void p_hidden(bool openSettings);
  void p_closeOnDimTap();

  std::shared_ptr<ui::ImageView> editImageView;
  ui::ViewPtr editBackgroundView;
  std::shared_ptr<ui::ImageView> popupImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVMarketsGuideItemView> item0, item1, item2, item3;
  std::shared_ptr<ui::Button> checkButton;
  std::shared_ptr<ui::Button> closeButton;
};
