#pragma once
// The update popup: title, the newest version, the release notes and an update button that opens
// the download link; with closing disabled it has no close button and never goes away. Shown as an
// alert over a screen; a tap outside does not close it. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UTIL/VERSION/OVApplicationVersionModel.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>

class OVApplicationVersionAlertView : public OVBasePopup {
 public:
  static std::shared_ptr<OVApplicationVersionAlertView> showVersionUpdateAlert(
      const ui::ViewControllerPtr& controller, std::shared_ptr<const OVApplicationVersionModel> versionModel,
      bool disableClose, std::function<void()> dismissBlock);

  void setupViews() override;

  bool disableClose = false;
  std::shared_ptr<const OVApplicationVersionModel> versionModel;

  const std::shared_ptr<ui::Label>& versionLabel() const { return versionLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Button>& updateButton() const { return updateButton_; }
  const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

  void p_updateAction();
  void p_onCloseAction() { ov_dismissPopup(); }

 private:
  std::shared_ptr<ui::ImageView> topBackgroundImageView_;
  std::shared_ptr<ui::Label> titleLabel_, versionLabel_, contentLabel_;
  std::shared_ptr<ui::Button> updateButton_, closeButton_;
};
