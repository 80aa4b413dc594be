#pragma once
// The message banner above the system-message and announcement lists: a tip with a horn, a
// title, a description and a close button. Once closed on this device it is never shown again,
// for any user: the flag lives in the defaults store under the class's name. The owner removes the
// banner in its close block. The list holds it; main thread.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVAdvisoryHeaderView : public ui::View {
 public:
  static constexpr const char* kClosedKey = "OVAdvisoryHeaderView";
  static std::shared_ptr<OVAdvisoryHeaderView> initWithFrame(const ui::Rect& frame = {});

  // True once a banner was closed: the lists then add none.
  static bool shouldShowMessageHeader();
  static void closeMessageHeaderView();

  std::shared_ptr<ui::View> bgView;
  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> infoLabel;
  std::shared_ptr<ui::Button> closeButton;
  std::function<void()> onCloseBlock;

  void p_onCloseAction();

  using ui::View::View;

 private:
  void setupView();
};
