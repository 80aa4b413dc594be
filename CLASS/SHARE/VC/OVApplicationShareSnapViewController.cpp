#include "SHARE/VC/OVApplicationShareSnapViewController.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/Log.h"
#include "Foundation/WeakSelf.h"
#include "Photos/PhotoLibrary.h"
#include "UIKit/Drawing/Snapshot.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ScrollView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

using A = ui::LayoutAttribute;
constexpr double kGap = 10;

// Puts the view's corner radius back however the rendering ends.
class FlatCorners {
 public:
  explicit FlatCorners(ui::View& view) : view_(view), radius_(view.cornerRadius()) { view_.setCornerRadius(0); }
  ~FlatCorners() { view_.setCornerRadius(radius_); }
  FlatCorners(const FlatCorners&) = delete;
  FlatCorners& operator=(const FlatCorners&) = delete;

 private:
  ui::View& view_;
  double radius_;
};

}  // namespace

void OVApplicationShareSnapViewController::viewDidLoad() {
  OVApplicationShareBaseViewController::viewDidLoad();
  snapScrollView = std::make_shared<ui::ScrollView>();
  snapScrollView->setBackgroundColor(ui::Color::clear());
  view()->addSubview(snapScrollView);
  ui::makeConstraints(*snapScrollView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(kGap));
    m.left().right().equalTo(0);
    m.bottom().equalTo(ui::anchor(panelView, A::Top)).offset(-kGap);
  });
  if (snapView) snapScrollView->addSubview(snapView);
  // The room around the picture is backdrop too.
  auto weak = foundation::weakSelf(this);
  snapScrollView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& tap) {
    auto self = weak.lock();
    if (!self) return;
    if (!self->snapView || !self->snapView->frame().contains(tap.locationInView(self->snapScrollView.get()))) self->close();
  }));
}

void OVApplicationShareSnapViewController::viewDidLayoutSubviews() {
  if (!snapView || !snapScrollView) return;
  // The view keeps its own size; only where it sits in the room above the panel is ours.
  const ui::Size room = snapScrollView->bounds().size;
  const ui::Size size = snapView->frame().size;
  snapView->setFrame({{(room.width - size.width) / 2, std::max(0.0, (room.height - size.height) / 2)}, size});
  snapScrollView->setContentSize({room.width, std::max(room.height, size.height)});
}

ui::ImagePtr OVApplicationShareSnapViewController::snapshotImage() {
  if (!snapView) return nullptr;
  FlatCorners flat(*snapView);
  // Saved and shared pictures are kept as PNG anyway: drawn into it in strips, the poster's
  // whole bitmap never sits beside the one on screen.
  return ui::snapshotAsPng(*snapView);
}

std::vector<OVApplicationShareBaseViewController::Action> OVApplicationShareSnapViewController::ownActions() {
  auto weak = foundation::weakSelf(this);
  return {{OVLocalizedString("Btn_Save"), "icon_share_save", [weak] {
             if (auto self = weak.lock()) self->saveSnapshot();
           }}};
}

void OVApplicationShareSnapViewController::saveSnapshot() {
  auto image = snapshotImage();
  if (!image) {
    ov_showHUDMessage(view(), OVLocalizedString("Share_Save_Failed"));
    return;
  }
  auto weak = foundation::weakSelf(this);
  photos::PhotoLibrary::saveImage(image, [weak](const std::optional<std::string>& error) {
    auto self = weak.lock();
    if (!self) return;
    if (error) {
      foundation::log::warn("saving the share picture failed: {}", *error);
      ov_showHUDMessage(self->view(), OVLocalizedString("Share_Save_Failed"));
      return;
    }
    ov_showHUDSuccess(self->view(), OVLocalizedString("Share_Save_Success"));
  });
}

void OVApplicationShareSnapViewController::shareToPlatform(const std::string& platform) {
  auto image = snapshotImage();
  if (!image) {
    handleShareResult(ShareKit::Result::Failure, "the picture could not be drawn");
    return;
  }
  auto weak = foundation::weakSelf(this);
  ShareKit::shareImage(platform, image, [weak](ShareKit::Result result, const std::string& error) {
    if (auto self = weak.lock()) self->handleShareResult(result, error);
  });
}
