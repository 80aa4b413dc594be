#pragma once
// The launch advertisement page: a full-screen portrait picture with a skip button at the top
// right and a detail button at the bottom. It hides itself 3 s after it is added to a superview;
// skip hides it, the picture and the detail button hide it and then open the banner's link.
// Hiding fades it out in 0.25 s, removes it and posts "kLaunchAdDisappearNotification" once.
// Owned by its superview; main thread only.

#include "COMMON/LAUNCH/OVApplicationBannerModel.h"
#include "Foundation/Timer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

inline constexpr const char* kLaunchAdDisappearNotification = "kLaunchAdDisappearNotification";

class OVApplicationLoadPageView : public ui::View {
 public:
  // How long the page shows and how long it fades.
  static constexpr double kDisplaySeconds = 3;
  static constexpr double kFadeSeconds = 0.25;

  static std::shared_ptr<OVApplicationLoadPageView> initWithModel(std::shared_ptr<OVApplicationBannerModel> model);
  ~OVApplicationLoadPageView() override;

  // Fades out and removes the page, then runs `completion` and posts the notification; a page
  // already fading or gone does nothing.
  void hiddenPage(std::function<void()> completion);

  const std::shared_ptr<OVApplicationBannerModel>& model() const { return model_; }
  const std::shared_ptr<ui::ImageView>& pageImageView() const { return pageImageView_; }
  const std::shared_ptr<ui::Button>& jumpButton() const { return jumpButton_; }
  const std::shared_ptr<ui::Button>& detailButton() const { return detailButton_; }

  void layoutSubviews() override;

  OVApplicationLoadPageView() = default;  // for initWithModel only

 protected:
  void didMoveToSuperview() override;

 private:
  void setUp();
  void detailAction();

  std::shared_ptr<OVApplicationBannerModel> model_;
  std::shared_ptr<ui::ImageView> pageImageView_;
  std::shared_ptr<ui::Button> jumpButton_;
  std::shared_ptr<ui::Button> detailButton_;
  std::shared_ptr<foundation::Timer> hideTimer_;
};
