#include "USER/ME/VW/OVCustomerInfoView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+Badge.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/BadgeView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"
#include "USER/ME/VW/OVCustomerInfoVipView.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {
using A = ui::LayoutAttribute;

std::shared_ptr<ui::Button> iconButton(const char* image, const char* nameKey = nullptr) {
  auto button = std::make_shared<ui::Button>();
  button->setImage(ui::Image::named(image));
  if (nameKey) button->setAccessibilityLabel(OVLocalizedString(nameKey));
  return button;
}
}  // namespace

std::shared_ptr<OVCustomerInfoView> OVCustomerInfoView::init() {
  auto view = std::make_shared<OVCustomerInfoView>();
  // 120 high (115 left the VIP badge 15 above the list's first row, short of a whole touch
  // target once the list scrolls a tappable row up to the header).
  view->setFrame(ui::Rect{{0, 0}, {OVBasePopup::shorterScreenSide(), QDLDeviceInfo::safeAreaTopAdapter(120)}});
  view->setupView();
  std::weak_ptr<OVCustomerInfoView> weak = view;
  view->userObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserInfoChangeNotification", [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->handleUserInfoChanged();
      });
  OVTradeAccountManager::shardManager().addDelegate(view);
  OVCustomerManager::sharedManager().addDelegate(view);
  view->updateUserInfoModel(OVCustomerManager::sharedManager().user());
  view->userManagerOnUnReadMessageCountChanged();
  return view;
}

void OVCustomerInfoView::setupView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  avatarImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatarImageView->setClipsToBounds(true);
  addSubview(avatarImageView);
  ui::makeConstraints(*avatarImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{57, 57});
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(48));
    m.left().equalTo(theme.xPadding);
  });
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.titleColor_new);
  nameLabel->setTextAlignment(ui::TextAlignment::Left);
  addSubview(nameLabel);

  msgButton = iconButton("icon_message_home", "Message");
  settingButton = iconButton("icon_setting", "Setting_Title");
  serviceButton = iconButton("icon_service_nav");
  serviceButton->setAccessibilityLabel(OVLocalizedString("User_Agent"));
  serviceButton->setHidden(true);
  std::shared_ptr<ui::View> right;
  for (const auto& button : {msgButton, settingButton, serviceButton}) {
    addSubview(button);
    ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
      m.size().equalTo(ui::Size{20, 20});
      m.centerY().equalTo(0);
      // 44 points apart, so that each icon's reach is a whole touch target.
      if (right) m.right().equalTo(ui::anchor(right, A::Left)).offset(-24);
      else m.right().equalTo(-25);
    });
    right = button;
  }
  msgDot = ov_addDotBadge(*msgButton, 6, {-2, 2});
  serviceDot = ov_addDotBadge(*serviceButton, 6, {-2, 2});

  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(avatarImageView, A::Right)).offset(11);
    m.top().equalTo(ui::anchor(avatarImageView, A::Top)).offset(6);
    m.height().equalTo(22);
    m.right().lessThanOrEqualTo(ui::anchor(serviceButton, A::Left)).offset(-10);
  });
  vipView = OVCustomerInfoVipView::create();
  addSubview(vipView);
  ui::makeConstraints(*vipView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(nameLabel, A::Left));
    m.top().equalTo(ui::anchor(nameLabel, A::Bottom)).offset(4);
    m.height().equalTo(20);
  });

  auto weak = foundation::weakSelf(this);
  auto tapCode = [weak](int64_t code) {
    return [weak, code] {
      if (auto self = weak.lock()) self->report(code);
    };
  };
  nameLabel->setUserInteractionEnabled(true);
  avatarImageView->setUserInteractionEnabled(true);
  ov_addActionWithClosure(*avatarImageView, tapCode(0));
  ov_addActionWithClosure(*nameLabel, tapCode(0));
  ov_addEvent(*settingButton, ui::ControlEventTouchUpInside, [f = tapCode(1)](ui::Button&) { f(); });
  ov_addEvent(*msgButton, ui::ControlEventTouchUpInside, [f = tapCode(2)](ui::Button&) { f(); });
  ov_addEvent(*serviceButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->onServiceTap();
  });
  ov_addActionWithClosure(*vipView, [] { OVRouter::openURLString(OVH5::vipUrl(), OVRouter::currentViewController()); });
}

void OVCustomerInfoView::layoutSubviews() {
  ui::View::layoutSubviews();
  avatarImageView->setCornerRadius(avatarImageView->frame().height() / 2);
}

void OVCustomerInfoView::updateUserInfoModel(const std::shared_ptr<const OVCustomerModel>& user) {
  ov_setImageWithURL(avatarImageView, user ? user->profilePhoto : "", ui::Image::named("icon_avatar_default"));
  if (!user || user->nickname.empty()) return;
  nameLabel->setText(user->nickname);
  vipView->setVip(user->vip || user->u_trail());
}

void OVCustomerInfoView::handleUserInfoChanged() { updateUserInfoModel(OVCustomerManager::sharedManager().user()); }

void OVCustomerInfoView::userManagerOnUnReadMessageCountChanged() {
  const auto& session = OVCustomerManager::sharedManager();
  const auto unread = session.unReadMessageCount() + session.unReadNoticeCount() + session.unReadImMessageCount();
  msgDot->setCount(unread != 0 ? 1 : 0);
}

void OVCustomerInfoView::setUserAgentInfo(std::shared_ptr<OVCustomerManagerInfoModel> info) {
  userAgentInfo_ = std::move(info);
  if (!userAgentInfo_) {
    serviceButton->setHidden(true);
    return;
  }
  serviceButton->setHidden(false);
  const auto stored = foundation::UserDefaults::standardUserDefaults().stringForKey(kUserAgentIdKey);
  serviceDot->setCount(!stored || *stored != userAgentInfo_->agentId ? 1 : 0);
}

void OVCustomerInfoView::onServiceTap() {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  if (userAgentInfo_) defaults.setObject(userAgentInfo_->agentId, kUserAgentIdKey);
  defaults.synchronize();
  serviceDot->setCount(0);
  report(3);
}
