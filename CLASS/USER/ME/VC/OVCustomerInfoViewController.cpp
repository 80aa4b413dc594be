#include "USER/ME/VC/OVCustomerInfoViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/VC/OVApplicationEditUserNameController.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ME/VC/OVApplicationVerifyOriginEmailController.h"
#include "USER/ML/OVCustomerModel.h"

void OVCustomerInfoViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  setTitle(std::string("Profile"));
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  nicknameRow = ov_buttonInitWithTitle("", theme.titleColor, ui::Font::systemFont(15), [weak](ui::Button&) {
    if (auto self = weak.lock()) self->openNickname();
  });
  emailRow = ov_buttonInitWithTitle("", theme.titleColor, ui::Font::systemFont(15), [weak](ui::Button&) {
    if (auto self = weak.lock()) self->openEmail();
  });
  double top = 20;
  for (auto& row : {nicknameRow, emailRow}) {
    view()->addSubview(row);
    ui::makeConstraints(*row, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(20);
      m.right().equalTo(-20);
      m.top().equalTo(top);
      m.height().equalTo(50);
    });
    top += 50;
  }
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserInfoChangeNotification", [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->reloadRows();
      }));
  reloadRows();
}

void OVCustomerInfoViewController::reloadRows() {
  auto user = OVCustomerManager::sharedManager().user();
  nicknameRow->setTitle("Nickname: " + (user ? user->nickname : std::string()), ui::ControlStateNormal);
  emailRow->setTitle("E-mail: " + (user ? user->email : std::string()), ui::ControlStateNormal);
}

void OVCustomerInfoViewController::openNickname() {
  auto user = OVCustomerManager::sharedManager().user();
  auto screen = OVApplicationEditUserNameController::initWithUserName(user ? user->nickname : "");
  screen->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}

void OVCustomerInfoViewController::openEmail() {
  auto user = OVCustomerManager::sharedManager().user();
  ui::ViewControllerPtr screen;
  if (!user || user->email.empty()) screen = std::make_shared<OVApplicationEmailEditController>();
  else screen = std::make_shared<OVApplicationVerifyOriginEmailController>();
  screen->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}
