#pragma once
// The top of a master's profile: avatar, nickname and status icon, days as master with the watch
// (or watching) button, the recent profit rate, profit and loss, and the fans, followers and
// published-order counts. Its one action is the watch toggle ("/follow/likeMaster/follow"), which
// swaps the two buttons only when the server agrees; signed out it opens the log-in route. The
// profile screen owns it and is held weakly for HUDs and routes. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

struct OVMasterInfoModel;
namespace ui {
class ViewController;
}

class OVMasterInfoHeaderView : public ui::View {
 public:
  // How far right of the card's centre the days row moves on the user's own profile: half the
  // gap and the button it no longer shows.
  static constexpr double kOwnProfileOffset = 33.75;

  // Builds the views and sets the fixed frame (the shorter screen side by 323 + the top inset).
  static std::shared_ptr<OVMasterInfoHeaderView> init();

  // Stores the profile and fills everything; nil is stored and changes nothing on screen.
  void setModel(std::shared_ptr<OVMasterInfoModel> model);
  const std::shared_ptr<OVMasterInfoModel>& model() const { return model_; }
  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }

  // YES watches the shown master, NO stops watching.
  void p_request(bool follow);
  // Run after a watch or unwatch the server took: the host loads the profile again, so the fans
  // count shows the server's.
  std::function<void()> onWatchChanged;

  // Views ---
  std::shared_ptr<ui::ImageView> avatar, statusImageV;
  std::shared_ptr<ui::Label> nickNameL, becomeGeniusL;
  std::shared_ptr<ui::Button> watchB, watchedB;
  ui::ViewPtr card, container;
  std::shared_ptr<ui::Label> recentProfitL, profitAmountL, lossAmountL;
  std::shared_ptr<ui::Label> fansCountL, followersL, publishOrdersCountL;

 private:
  void p_setupViews();
  void p_setupButtons();
  void p_setupFigures();

  std::shared_ptr<OVMasterInfoModel> model_;
  std::weak_ptr<ui::ViewController> weakSuperVC_;
};
