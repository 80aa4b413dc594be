#pragma once
// The top of the way-to-master screen: the signed-in user's master profile (avatar, name with the
// user's own master status, days as master, fans, followers and published orders) and three
// shortcuts that push the watched masters, the user's copy orders and the past master periods on
// the host's stack. The host owns it and is held weakly. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

struct OVMasterInfoModel;
namespace ui {
class ViewController;
}

class OVMasterTranscationDataHeaderView : public ui::View {
 public:
  // Builds the panel and sets its frame: the shorter screen side by the top-adapted 243.5 + 129.5.
  static std::shared_ptr<OVMasterTranscationDataHeaderView> init();

  // Stores the profile; one that is not nil fills the panel.
  void setModel(std::shared_ptr<OVMasterInfoModel> model);
  const std::shared_ptr<OVMasterInfoModel>& model() const { return model_; }
  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }

  std::shared_ptr<ui::ImageView> avatar, statusImageV;
  std::shared_ptr<ui::Label> nickNameL, daysL, fansL, followersL, publishOrdersL;
  std::shared_ptr<ui::Button> myFocusedB, myFollowB, historyB;
  ui::ViewPtr card, shortcuts;

 private:
  void p_setupViews();
  void p_setupCounters();
  void p_setupShortcuts();
  void p_push(const std::shared_ptr<ui::ViewController>& screen) const;

  std::shared_ptr<OVMasterInfoModel> model_;
  std::weak_ptr<ui::ViewController> weakSuperVC_;
};
