#pragma once
// The 30-point banner of the push settings while the system denies the application's
// notifications: a scrolling tip, an open button that leads to the application's page of the
// system settings, and a close button that runs `block`. Its screen holds it as the table's
// header. Main thread only, except getShouldShowWarningTip's answer (see there).

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVApplicationNoticeSettingTipView : public ui::View {
 public:
  static constexpr double kViewHeight = 30;

  static std::shared_ptr<OVApplicationNoticeSettingTipView> create();
  OVApplicationNoticeSettingTipView(const OVApplicationNoticeSettingTipView&) = delete;
  OVApplicationNoticeSettingTipView& operator=(const OVApplicationNoticeSettingTipView&) = delete;

  // Calls `block` with true exactly when the system reports the authorisation as denied (not
  // when undetermined, provisional or granted), on the platform's callback thread, which need
  // not be the main thread.
  static void getShouldShowWarningTip(std::function<void(bool show)> block);

  std::function<void()> block;
  double viewHeight = kViewHeight;
  std::shared_ptr<ui::MarqueeLabel> textL;
  std::shared_ptr<ui::Button> openB;
  std::shared_ptr<ui::Button> closeB;

  // Opens the system settings page when the permission is still denied and it can be opened.
  void p_openAction();

  OVApplicationNoticeSettingTipView();

 private:
  void p_setupViews();
};
