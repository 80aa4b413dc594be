#pragma once
// A refresh icon button that turns into a grey spinner while a refresh runs. Main thread only.

#include "UIKit/Views/ActivityIndicatorView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"

#include <memory>

class OVRefreshButton : public ui::Button {
 public:
  // Views take subviews only once a shared_ptr holds them, so the button is made here.
  static std::shared_ptr<OVRefreshButton> create(const ui::Rect& frame = {});
  explicit OVRefreshButton(const ui::Rect& frame = {});
  void layoutSubviews() override;

  // Built on first use with "icon_refresh"; the initialiser swaps in "capital_icon_refresh".
  const std::shared_ptr<ui::ImageView>& myImageView();
  std::shared_ptr<ui::ActivityIndicatorView> indicatorView;

  void startAnimation();
  void stopAnimation();

 private:
  std::shared_ptr<ui::ImageView> myImageView_;
};
