#include "ADVISORY/VC/OVAdvisoryPagerController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/VC/GROUP/OVIMStartGroupChatViewController.h"
#include "COMMON/OPTIONS/OVApplicationOptionsView.h"
#include "COMMON/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/BarButtonItem.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {
constexpr std::uint64_t kCreateGroupChat = 4;
}

void OVAdvisoryPagerController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  setTitle(OVLocalizedString("Message"));
  auto items = std::make_shared<ui::View>(ui::Rect{{0, 0}, {60, 20}});
  auto more = std::make_shared<ui::Button>(ui::Rect{{40, 0}, {20, 20}});
  more->setImage(ui::Image::named("icon_message_more"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*more, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_moreAction();
  });
  items->addSubview(more);
  navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(items));
}

void OVAdvisoryPagerController::p_moreAction() {
  std::vector<std::shared_ptr<OVApplicationOptionsDataModel>> models;
  auto weak = foundation::weakSelf(this);
  if (OVCustomerManager::sharedManager().support(kCreateGroupChat))
    models.push_back(OVApplicationOptionsDataModel::modelWithTitle(
        OVLocalizedString("Message_Start_Group"), ui::Image::named("icon_message_add"), [weak] {
          auto self = weak.lock();
          auto* navigation = self ? self->navigationController() : nullptr;
          if (!navigation) return;
          auto screen = std::make_shared<OVIMStartGroupChatViewController>();
          screen->setHidesBottomBarWhenPushed(true);
          navigation->pushViewController(screen, true);
        }));
  if (models.empty()) return;
  menuView_ = OVApplicationOptionsView::initWithModels(std::move(models));
  auto frame = menuView_->table->ui::View::frame();
  frame.origin = {OVBasePopup::shorterScreenSide() - 15 - frame.size.width, QDLDeviceInfo::safeAreaTopAdapter(56)};
  menuView_->table->setFrame(frame);
  menuView_->show();
}
